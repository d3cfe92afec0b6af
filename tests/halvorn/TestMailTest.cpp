// The test mail: the checks in their order, the credentials from the request
// or from the Halvorn, the encrypted connection, and a real SMTP dialogue
// with a scripted peer on loopback.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/PasswordKeyFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SmtpPeer.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_mail_test {

namespace Server = App::SmtpServerFields;
namespace Credentials = Common::UserPasswordFields;

// Sends test mails through the onSendTestMailReq handler and checks the decoded answer together
// with what a scripted SMTP peer on loopback saw. An Smtp value describes the request, requestOf
// turns it into the message, and TestMail::send runs it for a user and decodes the reply. A
// refused mail is expected as result 0 with a non-zero code inside the answer; result 1 stands for
// a request that does not decode. The stored account, the settings file and SSL_CERT_FILE are
// state outside the request, so a test sets them before it sends. What a peer recorded is read
// after its finished().
constexpr uint32_t kAdmin = 1, kAlice = 10, kCarol = 12;
const std::string kSentText = "Mail sent successfully.";

// The request's SMTP record; a test names what differs from the default:
// Smtp().withPort(25).withAuthentication().withUser("u").
struct Smtp {
    std::string server = "127.0.0.1";
    // Unset leaves the port out of the request, which is a case of its own beside port 0.
    std::optional<long long> port;
    long long useAuthentication = 0;
    // User and password are optional apart from each other, so a request can name a user and lack
    // the password. With neither, the handler turns to the stored account.
    std::optional<std::string> user;
    std::optional<std::string> password;
    // nullopt sends no sender record at all, while an empty string sends a record with an empty
    // address. Both are refused alike.
    std::optional<std::string> sender = std::string("sender@example.com");
    int passwordForm = 1;  // 1 plain, else a stored form

    Smtp& withServer(std::string name) { return set(server, std::move(name)); }
    Smtp& withPort(long long number) { return set(port, std::optional<long long>(number)); }
    // The literal is a long long because set deduces T from the field and from the value; a plain
    // 1 would make the two disagree and not compile. The other setters spell out their optional
    // type for the same reason.
    Smtp& withAuthentication() { return set(useAuthentication, 1LL); }
    Smtp& withUser(std::string name) { return set(user, std::optional<std::string>(std::move(name))); }
    // Leaves passwordForm alone. Called after withSealedPassword it therefore gives a text that
    // claims the stored form without having it.
    Smtp& withPassword(std::string text) { return set(password, std::optional<std::string>(std::move(text))); }
    Smtp& withSender(std::optional<std::string> address) { return set(sender, std::move(address)); }
    Smtp& withSealedPassword(const std::string& text) {
        set(passwordForm, 5);
        return withPassword(sealPassword(text));
    }

private:
    template <class T>
    Smtp& set(T& field, T value) {
        // Returning the object by reference lets calls be chained on a temporary Smtp(), which
        // lives until the whole expression ends. Where a case table keeps the result, it takes a
        // copy.
        field = std::move(value);
        return *this;
    }
};

// Fields that are unset in the Smtp are not set in the message either, so the handler meets a
// missing field and not an empty one.
App::SendTestMailReq requestOf(const Smtp& smtp) {
    App::SendTestMailReq request;
    auto* record = request.getObjectAccessor<App::SmtpServer>(true, App::SendTestMailReqFields::smtp);
    record->setstring(Server::server, smtp.server);
    if (smtp.port) record->setint64(Server::port, *smtp.port);
    record->setint64(Server::useAuthentication, smtp.useAuthentication);
    // One of the two is enough to create the credentials record. With neither there is no record,
    // which is how the tests ask for the stored account.
    if (smtp.user || smtp.password) {
        auto* account = record->getObjectAccessor<Common::UserPassword>(true, Server::credentials);
        if (smtp.user) account->setstring(Credentials::userName, *smtp.user);
        if (smtp.password)
            account->setpstringobject(Credentials::password, FkProtectedText{*smtp.password, smtp.passwordForm});
    }
    if (smtp.sender)
        record->getObjectAccessor<App::MailSender>(true, Server::sender)
            ->setstring(App::MailSenderFields::address, *smtp.sender);
    return request;
}

class TestMail : public PasswordKeyFixture {
protected:
    void SetUp() override {
        PasswordKeyFixture::SetUp();
        // The recipient is the caller's own address, never a field of the request, so the two
        // users who send need known ones.
        sql("UPDATE UMUsers SET email = 'admin@example.com' WHERE id = 1");
        sql("UPDATE UMUsers SET email = 'carol@example.com' WHERE id = 12");
    }
    void TearDown() override {
        // The environment and the settings path belong to the process and not to the fixture. Left
        // set, a trusted certificate or an OEM address would carry over into the next test.
        unsetenv("SSL_CERT_FILE");
        KZPlatformInfo::setSettingsFile("");
        PasswordKeyFixture::TearDown();
    }
    // result is what the handler returned; code and text are decoded from the reply, and xml is
    // that reply untouched.
    struct Answer {
        long result;
        long long code;
        std::string text;
        std::string xml;
    };
    Answer send(const App::SendTestMailReq& request, uint32_t user = kAdmin) {
        Envelope env;
        env->userId = user;
        const XmlAnswer answer = callXml("onSendTestMailReq", request, env);
        App::GenericEntityResponse response;
        // A reply that does not decode gets code -1, so it cannot pass for the 0 of a sent mail,
        // and its text stays at hand in xml.
        if (response.unserialize(answer.xml) != 0) return {answer.result, -1, "", answer.xml};
        return {answer.result, response.getint64(App::GenericEntityResponseFields::errorCode),
                response.getstring(App::GenericEntityResponseFields::errorString), answer.xml};
    }
    // The password is stored sealed, and the tests expect its opened text in the login. A request
    // without credentials must name this same server and port to be given the account. A failed
    // ASSERT leaves just this function, not the test that called it.
    static void storeAccount(const std::string& server, unsigned short port) {
        KZHalvorn halvorn(2);
        halvorn.setSMTPServerName(server);
        halvorn.setSmtpServerPort(port);
        halvorn.setSMTPUsername("stored-user");
        halvorn.setSmtpPassword(sealPassword("stored-secret"));
        ASSERT_EQ(halvorn.update(), 0);
    }
    // A peer that offers STARTTLS with a certificate the sender trusts: a
    // login goes only over an encrypted connection.
    SmtpScript encrypting(SmtpScript script = {}) { return script.offeringStartTls(); }
    std::string certificates() { return tempDir().path().string(); }
    // SSL_CERT_FILE is where OpenSSL looks for its default CA file. The last argument overwrites
    // an earlier value, so the peer named last is the trusted one. It has to be set before the
    // mail is sent.
    static void trust(const SmtpPeer& peer) { setenv("SSL_CERT_FILE", peer.caFile().c_str(), 1); }
    // Waits for the peer first, so that its list of commands is complete. rfind with position 0
    // matches at the start alone: "AUTH PLAIN ..." counts, a command with AUTH further in does
    // not.
    static bool sawAuth(SmtpPeer& peer) {
        peer.finished();
        return std::any_of(peer.commands().begin(), peer.commands().end(),
                           [](const std::string& c) { return c.rfind("AUTH", 0) == 0; });
    }
};

TEST_F(TestMail, SendsToTheCallerWithTheRequestsCredentials) {
    SmtpPeer peer(encrypting(), certificates());
    trust(peer);
    const Answer answer =
        send(requestOf(Smtp().withPort(peer.port()).withAuthentication().withUser("mailer").withPassword("pw")));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.text, kSentText);
    ASSERT_TRUE(peer.finished());
    // EHLO comes twice because SMTP drops what was learnt in clear once STARTTLS has succeeded.
    // The login is an empty identity, a zero byte, the user, a zero byte and the password. The
    // zeros are added as characters, since a literal would end at the first one.
    EXPECT_EQ(peer.commands(),
              (std::vector<std::string>{
                  "EHLO appmgr", "STARTTLS", "EHLO appmgr", std::string("AUTH PLAIN ") + '\0' + "mailer" + '\0' + "pw",
                  "MAIL FROM:<sender@example.com>", "RCPT TO:<admin@example.com>", "DATA", "QUIT"}));
    EXPECT_NE(peer.message().find("Subject: Test Mail.\n"), std::string::npos) << peer.message();
    EXPECT_NE(peer.message().find("To: <admin@example.com>\n"), std::string::npos);
    // Stops before the address, which depends on the OEM settings; a later test compares the whole
    // body.
    EXPECT_NE(peer.message().find("This email was sent automatically by"), std::string::npos);
}

TEST_F(TestMail, StoredCredentialsGoOnlyToTheStoredServerAndPort) {
    SmtpPeer peer(encrypting(), certificates());
    trust(peer);
    // The peer has to exist first, because its port is known only once it listens.
    storeAccount("127.0.0.1", peer.port());
    const Answer sent = send(requestOf(Smtp().withPort(peer.port()).withAuthentication()));
    EXPECT_EQ(sent.code, 0) << sent.text;
    ASSERT_TRUE(peer.finished());
    ASSERT_GE(peer.commands().size(), 4u);
    // Index 3 is the login, after EHLO, STARTTLS and the second EHLO. The size is asserted first
    // so that the index exists.
    EXPECT_EQ(peer.commands()[3], std::string("AUTH PLAIN ") + '\0' + "stored-user" + '\0' + "stored-secret");

    SmtpPeer other({});
    // The same host on another port is refused, and below it another name on the stored port. Both
    // parts have to match before the stored password is used.
    const Answer refused = send(requestOf(Smtp().withPort(other.port()).withAuthentication()));
    EXPECT_EQ(refused.result, 0);
    EXPECT_EQ(refused.code, Msg::GUIMSG_SMTP_USERNAME_FAILED);
    EXPECT_EQ(refused.text, "Failed to get the SMTP username information.");
    EXPECT_EQ(send(requestOf(Smtp().withServer("localhost.other").withPort(peer.port()).withAuthentication())).code,
              Msg::GUIMSG_SMTP_USERNAME_FAILED);
    // The peer saw no connection, so the refusal came before the server was contacted.
    EXPECT_FALSE(other.connected());
}

TEST_F(TestMail, ChecksAnswerInTheirOrder) {
    // A complete account is stored so that the case of a user without a password means something:
    // the handler could have filled the gap from here, and its answer shows that it did not.
    storeAccount("127.0.0.1", 25);
    struct Case {
        const char* what;
        Smtp smtp;
        long long code;
    };
    // The case with the empty server name also lacks a port and is answered for the name, which
    // fixes the order of those two checks. The ports 0, -1 and 65536 lie just outside the valid 1
    // to 65535. Names under .example are reserved, so the last one does not resolve.
    const Case cases[] = {
        {"no sender", Smtp().withPort(25).withSender(std::nullopt), Msg::GUIMSG_TESTMAIL_SENDER_EMAIL_EMPTY},
        {"an empty sender", Smtp().withPort(25).withSender(""), Msg::GUIMSG_TESTMAIL_SENDER_EMAIL_EMPTY},
        {"no server before no port", Smtp().withServer(""), Msg::GUIMSG_SMTP_RESOLVE_ERROR},
        {"no port", {}, Msg::GUIMSG_TESTMAIL_SMTP_PORT_FAIL},
        {"port 0", Smtp().withPort(0), Msg::GUIMSG_TESTMAIL_SMTP_PORT_FAIL},
        {"port -1", Smtp().withPort(-1), Msg::GUIMSG_TESTMAIL_SMTP_PORT_FAIL},
        {"port 65536", Smtp().withPort(65536), Msg::GUIMSG_TESTMAIL_SMTP_PORT_FAIL},
        {"a user without password, stored ones not read", Smtp().withPort(25).withAuthentication().withUser("mailer"),
         Msg::GUIMSG_SMTP_PASSWORD_FAILED},
        {"a name no setting resolves", Smtp().withServer("nowhere.example").withPort(25),
         Msg::GUIMSG_SMTP_RESOLVE_ERROR},
    };
    // Each answer whole, with the rows and records of its run, in the order of the cases.
    std::vector<std::string> outcomes;
    // Appends one outcome for each call, so the expected list must follow the order of the calls.
    // The snapshots before and after the send turn a row written by a refused request into a
    // visible change.
    const auto run = [&](const App::SendTestMailReq& request) {
        const RowSnapshot before = RowSnapshot::take();
        const Answer answer = send(request);
        outcomes.push_back(
            outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())));
        return answer;
    };
    for (const Case& c : cases) {
        const Answer answer = run(requestOf(c.smtp));
        EXPECT_EQ(answer.result, 0) << c.what;
        EXPECT_EQ(answer.code, c.code) << c.what;
        EXPECT_FALSE(answer.text.empty()) << c.what;
    }
    // No SMTP record at all, unlike the "no port" case, which sends a record with its defaults. It
    // runs last and so is the tenth outcome, after the nine cases.
    App::SendTestMailReq noRecord;
    EXPECT_EQ(run(noRecord).code, Msg::GUIMSG_XMLERROR);
    // An empty server name and one that does not resolve share code 587204245 and its text, and
    // differ only in the log line. The four port cases give one answer, whether the port is
    // missing or out of range. The password and missing record refusals log nothing, so they have
    // no log part.
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Sender email address is empty. Please enter valid email address." errorCode="587204600" />
rows: none
records: none
log:
error bool EvAppMgr::onSendTestMailReq(std::string&): Sender email address is empty. Please enter valid email address.
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Sender email address is empty. Please enter valid email address." errorCode="587204600" />
rows: none
records: none
log:
error bool EvAppMgr::onSendTestMailReq(std::string&): Sender email address is empty. Please enter valid email address.
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Unable to resolve the SMTP host. Check your SMTP server name" errorCode="587204245" />
rows: none
records: none
log:
error bool EvAppMgr::onSendTestMailReq(std::string&): Cannot send test email. Please provide valid SMTP address.
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Port number for SMTP mail server is not provided, please provide SMTP port number" errorCode="587204601" />
rows: none
records: none
log:
error bool EvAppMgr::onSendTestMailReq(std::string&): Cannot send test email. Please enter smtp port greater than zero.
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Port number for SMTP mail server is not provided, please provide SMTP port number" errorCode="587204601" />
rows: none
records: none
log:
error bool EvAppMgr::onSendTestMailReq(std::string&): Cannot send test email. Please enter smtp port greater than zero.
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Port number for SMTP mail server is not provided, please provide SMTP port number" errorCode="587204601" />
rows: none
records: none
log:
error bool EvAppMgr::onSendTestMailReq(std::string&): Cannot send test email. Please enter smtp port greater than zero.
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Port number for SMTP mail server is not provided, please provide SMTP port number" errorCode="587204601" />
rows: none
records: none
log:
error bool EvAppMgr::onSendTestMailReq(std::string&): Cannot send test email. Please enter smtp port greater than zero.
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Failed to process the SMTP password." errorCode="587204219" />
rows: none
records: none
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Unable to resolve the SMTP host. Check your SMTP server name" errorCode="587204245" />
rows: none
records: none
log:
error bool EvAppMgr::onSendTestMailReq(std::string&): Failed to send test mail with Error [the SMTP server [nowhere.example] does not resolve].
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="XML error: please refer to logs for more details." errorCode="587204331" />
rows: none
records: none
)",
                        }));
}

TEST_F(TestMail, WithoutAuthenticationNoPasswordIsSent) {
    SmtpPeer peer({});
    // The credentials are in the request, but useAuthentication stays 0. The peer offers no
    // STARTTLS and the mail still goes out: encryption is demanded for a login, not for a mail
    // without one.
    EXPECT_EQ(send(requestOf(Smtp().withPort(peer.port()).withUser("mailer").withPassword("pw"))).code, 0);
    EXPECT_FALSE(sawAuth(peer));
}

TEST_F(TestMail, TheCallerDecidesTheRecipientAndTheRight) {
    SmtpPeer peer({});
    EXPECT_EQ(send(requestOf(Smtp().withPort(peer.port())), kCarol).code, 0);
    peer.finished();
    // Without STARTTLS and login the commands are EHLO, MAIL FROM and RCPT TO, so the recipient is
    // at index 2.
    EXPECT_EQ(peer.commands()[2], "RCPT TO:<carol@example.com>");

    sql("UPDATE UMUsers SET email = '' WHERE id = 1");
    EXPECT_EQ(send(requestOf(Smtp().withPort(25))).code, Msg::GUIMSG_TESTMAIL_EMAIL_ADDR_NOT_SET);
    // The missing right is reported in the code as well, with result 0, and not as a failed call.
    const Answer refused = send(requestOf(Smtp().withPort(25)), kAlice);
    EXPECT_EQ(refused.code, Msg::GUIMSG_SECURITYERR);
    EXPECT_EQ(refused.result, 0);
}

TEST_F(TestMail, TheSendersFailureIsTheAnswer) {
    SmtpPeer refusing(encrypting(SmtpScript().refusingLogin()), certificates());
    trust(refusing);
    const Answer login =
        send(requestOf(Smtp().withPort(refusing.port()).withAuthentication().withUser("u").withPassword("p")));
    EXPECT_EQ(login.result, 0);
    EXPECT_EQ(login.code, Msg::SmtpLoginRefused);
    EXPECT_EQ(login.text, "The SMTP server refused the login. Check the SMTP user name and password.");

    // A connection dropped after the greeting has its own code, apart from a server that cannot be
    // reached.
    SmtpPeer closing(SmtpScript().closingAfterGreeting());
    EXPECT_EQ(send(requestOf(Smtp().withPort(closing.port()))).code, Msg::SmtpMailRefused);

    int listener = -1, stop[2];
    // Listening and closing again yields a port number on which nothing listens any more. The
    // refused connection is answered with the same code as a name that does not resolve.
    const uint16_t closedPort = listenOnLoopback(listener, stop, "a closed port");
    closeLoopback(listener, stop);
    EXPECT_EQ(send(requestOf(Smtp().withPort(closedPort))).code, Msg::GUIMSG_SMTP_RESOLVE_ERROR);

    const App::SendTestMailReq injected =
        requestOf(Smtp().withPort(25).withSender("a@example.com>\r\nRCPT TO:<b@example.com"));
    EXPECT_EQ(send(injected).code, Msg::SmtpAddressInvalid);
}

// A server that offers no STARTTLS, or a peer that strips it, gets neither
// the login nor the mail; the answer says why.
TEST_F(TestMail, ALoginIsNeverSentInClear) {
    SmtpPeer stripping({});
    const Answer answer = send(
        requestOf(Smtp().withPort(stripping.port()).withAuthentication().withUser("mailer").withPassword("pw-secret")));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.code, Msg::SmtpLoginNeedsTls);
    EXPECT_EQ(answer.text,
              "The SMTP server offers no encrypted connection (STARTTLS), and the login is never sent over a clear "
              "one, so the mail was not sent.");
    ASSERT_TRUE(stripping.finished());
    // The session in clear ends after the greeting: neither MAIL FROM nor the login follows, as
    // the missing STARTTLS in the reply to EHLO decides it.
    EXPECT_EQ(stripping.clearBytes(), "EHLO appmgr\r\n");
    EXPECT_TRUE(stripping.message().empty());
}

TEST_F(TestMail, AnEncryptedServerIsReachedOverTlsOrNotAtAll) {
    const std::string folder = tempDir().path().string();
    KZGlobalParam().set("bUseEncryptedMailServer", "TRUE");  // only "true" asks for encryption
    {
        SmtpPeer plain({});
        EXPECT_EQ(send(requestOf(Smtp().withPort(plain.port()))).code, 0);
    }
    KZGlobalParam().set("bUseEncryptedMailServer", "true");
    {
        SmtpPeer plain({});
        // With the setting on, a peer without TLS is answered SmtpTlsFailed. With it off, a login
        // at the same kind of peer gives SmtpLoginNeedsTls, so the code tells which way was tried.
        const Answer answer =
            send(requestOf(Smtp().withPort(plain.port()).withAuthentication().withUser("u").withPassword("p")));
        EXPECT_EQ(answer.code, Msg::SmtpTlsFailed);
        EXPECT_FALSE(sawAuth(plain));
    }
    {
        // This peer does speak TLS, but its certificate is not named in SSL_CERT_FILE, so the
        // connection fails before any login.
        SmtpPeer untrusted(SmtpScript().withTls(), folder);
        EXPECT_EQ(
            send(requestOf(Smtp().withPort(untrusted.port()).withAuthentication().withUser("u").withPassword("p")))
                .code,
            Msg::SmtpTlsFailed);
        EXPECT_FALSE(sawAuth(untrusted));
    }
    SmtpPeer secure(SmtpScript().withTls(), folder);
    // Now the same script is met with its certificate trusted, and the mail goes out. The trust is
    // thus the one thing that separates this run from the one before.
    setenv("SSL_CERT_FILE", secure.caFile().c_str(), 1);
    EXPECT_EQ(send(requestOf(Smtp().withPort(secure.port()).withAuthentication().withUser("u").withPassword("p"))).code,
              0);
    EXPECT_TRUE(sawAuth(secure));
}

// The result says it: the text is left empty, not holding the request.
TEST_F(TestMail, ARequestThatDoesNotDecodeIsNotAnswered) {
    Envelope env;
    env->userId = kAdmin;
    const XmlAnswer answer = callXmlText("onSendTestMailReq", "<App_SendTestMailReq", env);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.xml, "");

    // Nor is it logged: it may carry the password.
    std::string cut;
    ASSERT_EQ(
        requestOf(Smtp().withPort(25).withAuthentication().withUser("u").withPassword("very-secret")).serialize(cut),
        0);
    // Without its last two characters the text no longer decodes, yet the password is still in it.
    // That makes it a request whose logging would show the secret.
    cut.resize(cut.size() - 2);
    EvLogCapture log;
    EXPECT_EQ(callXmlText("onSendTestMailReq", cut, env).result, 1);
    // The first check proves that the failure was logged at all; without it the absence of the
    // password would prove nothing.
    EXPECT_TRUE(log.contains("Unserialize Failed.Input XML["));
    EXPECT_FALSE(log.contains("very-secret"));
}

// A stored account that lacks its password, or whose password does not
// open, is refused before the server is reached; the answer whole.
TEST_F(TestMail, AStoredAccountWithoutItsPartsIsRefused) {
    struct Case {
        const char* name;
        const char* user;
        const char* password;  // stored as it is; null: none stored
        const char* answer;
    };
    const Case cases[] = {
        {"no password", "stored-user", nullptr, R"(<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Failed to process the SMTP password." errorCode="587204219" />
)"},
        {"a password that does not open", "stored-user", "not a stored password",
         R"(<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Failed to process the SMTP password." errorCode="587204219" />
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpPeer peer({});
        // Clears what the former case stored, so that a setting left out below is really absent
        // and not an older value.
        sql("DELETE FROM APP_HalvornSetting");
        KZHalvorn halvorn(2);
        halvorn.setSMTPServerName("127.0.0.1");
        // Server and port match the request, so the stored account is the one chosen and the
        // password is the only reason left to refuse.
        halvorn.setSmtpServerPort(peer.port());
        halvorn.setSMTPUsername(c.user);
        if (c.password) halvorn.setSmtpPassword(c.password);
        ASSERT_EQ(halvorn.update(), 0);
        const Answer refused = send(requestOf(Smtp().withPort(peer.port()).withAuthentication()));
        EXPECT_EQ(refused.result, 0);
        EXPECT_EQ(xmlLines(refused.xml), c.answer);
        EXPECT_FALSE(peer.connected());
    }
}

// The body names the OEM's "e-mail" property; a password the request holds
// in its stored form is opened before the login, one that does not open is
// refused before the server is reached.
TEST_F(TestMail, TheOemsAddressIsInTheBodyAndAStoredRequestPasswordOpens) {
    const std::string settings = tempDir().file("platform.ini");
    // nOEMID = 7 selects the section [OEM 7], whose e-mail value is the address expected in the
    // body further down.
    std::ofstream(settings) << "[Brand]\nnOEMID = 7\n[OEM 7]\ne-mail = support@example.com\n";
    KZPlatformInfo::setSettingsFile(settings);
    SmtpPeer peer(encrypting(), certificates());
    trust(peer);
    const Answer sent =
        send(requestOf(Smtp().withPort(peer.port()).withAuthentication().withUser("mailer").withSealedPassword("pw")));
    EXPECT_EQ(sent.code, 0) << sent.text;
    ASSERT_TRUE(peer.finished());
    ASSERT_GE(peer.commands().size(), 4u);
    EXPECT_EQ(peer.commands()[3], std::string("AUTH PLAIN ") + '\0' + "mailer" + '\0' + "pw");
    // The message after its date and id.
    const std::string& message = peer.message();
    // Without "From: " find returns npos, and substr would throw. The minimum turns that into the
    // end of the message, so the comparison fails on an empty string and prints the difference.
    EXPECT_EQ(message.substr(std::min(message.find("From: "), message.size())),
              "From: <sender@example.com>\nTo: <admin@example.com>\nSubject: Test Mail.\nMIME-Version: 1.0\n"
              "Content-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: 8bit\n\n"
              "This email was sent automatically by support@example.com while testing the settings of your "
              "account.\n");

    SmtpPeer unreached({});
    // The order of the setters matters: the sealed password sets the stored form, and the plain
    // one then replaces the text and keeps the form. The handler is told to open a text that does
    // not open.
    const Answer refused = send(requestOf(Smtp()
                                              .withPort(unreached.port())
                                              .withAuthentication()
                                              .withUser("mailer")
                                              .withSealedPassword("pw")
                                              .withPassword("not a stored form")));
    EXPECT_EQ(refused.result, 0);
    EXPECT_EQ(xmlLines(refused.xml), R"(<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Failed to process the SMTP password." errorCode="587204219" />
)");
    EXPECT_FALSE(unreached.connected());
}

// A send with the stored account, each of its reads failing in turn: a
// failed read of the stored account or of the caller is its own answer and
// never reaches the server; the answer whole, by the table of the read.
TEST_F(TestMail, EachReadOfAStoredAccountSendFailingIsAnsweredWhole) {
    // Each run with a peer of its own, the account stored for it: the table
    // of the read denied, then the outcome.
    const auto run = [&](int nth, std::string& outcome) {
        SmtpPeer peer(encrypting(), certificates());
        trust(peer);
        // Done before the snapshot and before the denial, so that neither the rows written here
        // nor the reads this takes are put down to the send.
        storeAccount("127.0.0.1", peer.port());
        const RowSnapshot before = RowSnapshot::take();
        Answer answer;
        int reads = 0;
        {
            // Denies the read with this number while the block lasts; 0 denies none and merely
            // counts. The block ends before the second snapshot, so the snapshot's own reads are
            // not touched. Table and count are fetched while the object still exists.
            const DeniedRead denied(nth);
            answer = send(requestOf(Smtp().withPort(peer.port()).withAuthentication()));
            outcome = denied.deniedTable();
            reads = denied.reads();
        }
        if (answer.code == 0) peer.finished();  // else no session: no wait for one
        // Each outcome starts with the denied table, as in "UMUsers: answer: xml, result 0". With
        // nothing denied the name is empty and the text begins with the colon.
        outcome += ": " + outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        return reads;
    };
    std::string whole;
    // The undisturbed run gives the number of reads, and the loop then fails them one by one. A
    // read added to the handler lengthens the list of outcomes, and the comparison below notices
    // it.
    const int reads = run(0, whole);
    std::vector<std::string> outcomes;
    for (int nth = 1; nth <= reads; ++nth) {
        std::string outcome;
        run(nth, outcome);
        outcomes.push_back(outcome);
    }
    // Builds the expected text in the form run produces. The log part appears only if a line is
    // given, since an outcome without log lines has no such heading.
    const auto answered = [](const std::string& table, const std::string& response, const std::string& log = "") {
        return table + ": answer: xml, result 0\n<?xml version='1.0' encoding='UTF-8'?>\n" + response +
               "\nrows: none\nrecords: none\n" + (log.empty() ? "" : "log:\n" + log + "\n");
    };
    const std::string sent = R"(<App_GenericEntityResponse errorString="Mail sent successfully." errorCode="0" />)";
    const std::string noUser =
        R"(<App_GenericEntityResponse errorString="Failed to get the SMTP username information." errorCode="587204218" />)";
    EXPECT_EQ(whole, answered("", sent));
    // Seven reads in the order the handler makes them. The first three failures share code
    // 587204218, and the fourth, the password, has 587204219. A failed read of the encryption
    // setting is logged and the mail still goes, over STARTTLS as before. The last entry names no
    // table, and its mail is sent too.
    EXPECT_EQ(
        outcomes,
        (std::vector<std::string>{
            answered("APP_HalvornSetting", noUser),  // the server
            answered("APP_HalvornSetting", noUser),  // its port
            answered("APP_HalvornSetting", noUser),  // the user name
            answered(
                "APP_HalvornSetting",
                R"(<App_GenericEntityResponse errorString="Failed to process the SMTP password." errorCode="587204219" />)"),
            // An unread encryption setting asks for none.
            answered("QZGlobalParam", sent,
                     "error KZGlobalParam: Failed to read parameter [bUseEncryptedMailServer]: access to "
                     "QZGlobalParam.value is prohibited"),
            answered(
                "UMUsers",
                R"(<App_GenericEntityResponse errorString="Could not find logged in user information. Please check vovizu.log for more details." errorCode="23" />)"),
            answered("", sent),
        }));
}

}  // namespace test_mail_test
