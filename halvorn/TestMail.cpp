// The test mail of the mail-server settings. The request's SMTP record is
// checked in a fixed order and completed in memory (defaults, the stored
// user name, the encrypted-mail flag); the mail goes to the calling user's
// address through the mail sender. The Halvorn's stored credentials go only
// to the server and port the Halvorn stores; the plain password is never
// written into the record or a log line, and is wiped after the send.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "framework/CentralServerRight.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "halvorn/HalvornHandlers.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/entity/rows/UserRows.h"
#include "platform/entity/services/CNsmtp.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZCsl.h"
#include "platform/settings/KZGlobalParam.h"

#include <openssl/crypto.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "bool EvAppMgr::onSendTestMailReq(std::string&)";
constexpr long kNoUserRow = 100;  // the fetch's code when the user has no row
constexpr long kHighestPort = 65535;
constexpr unsigned long kPasswordBufferSize = 2048;
constexpr int kPlainPassword = 1;

// The frame's own failures and an answer that cannot be encoded leave no
// answer (an empty text, never the request's): the handler then returns true.
// A request that does not decode is not shown: it may carry the password.
int noAnswer(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    if (failure.code == kXmlInitializeFailed)
        EvDebug::Error(frame.tag, "%s", "Error while Initializing XMLDecoder Object.");
    if (failure.code == kXmlUnserializeFailed)
        EvDebug::Error(frame.tag,
                       "Unserialize Failed.Input XML[a request of %zu bytes, not shown: it may carry a secret]",
                       xml.size());
    xml.clear();
    return 0;
}

constexpr auto kSendTestMail =
    XmlFrame::answeredBy(kTag, noAnswer)
        .sets(App::RegisterSubsystem, Common::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .fromHeader();

// A plain password, wiped when it goes.
class Secret {
public:
    Secret() = default;
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    ~Secret() { wipe(m_text); }
    std::string& text() { return m_text; }
    static void wipe(std::string& text) {
        if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
        text.clear();
    }

private:
    std::string m_text;
};

// The plain text of the request's password; false when a stored form does not open.
bool requestPassword(const FkProtectedText& given, std::string& plain) {
    if (given.encryptionType == kPlainPassword || given.value.empty()) {
        plain = given.value;
        return true;
    }
    plain = openPassword(given.value);
    return !plain.empty();
}

// The Halvorn's stored SMTP account, only for the server and port it is
// stored for: 0, or the message id that refuses it.
unsigned long storedAccount(FkMessageBase& smtp, std::string& password) {
    namespace Server = App::SmtpServerFields;
    KZHalvorn halvorn(KZHalvornInfo::kLocalHalvornId);
    std::string user, storedServer, stored;
    unsigned short storedPort = 0;
    if (halvorn.getSMTPServerName(storedServer) != 0 || halvorn.getSmtpServerPort(storedPort) != 0 ||
        storedServer.empty() || storedServer != smtp.getstring(Server::server) ||
        storedPort != smtp.getint64(Server::port)) {
        EvDebug::Debug(kTag, "%s",
                       "UseAuthentication is set but no credentials are given for a server other than the stored one.");
        return Msg::GUIMSG_SMTP_USERNAME_FAILED;
    }
    if (halvorn.getSMTPUsername(user) != 0) {
        EvDebug::Debug(kTag, "%s", "UseAuthentication is set but username is not available.");
        return Msg::GUIMSG_SMTP_USERNAME_FAILED;
    }
    smtp.getObjectAccessor(true, Server::credentials)->setstring(Common::UserPasswordFields::userName, user);
    if (halvorn.getSmtpPassword(stored) != 0) {
        EvDebug::Debug(kTag, "%s", "UseAuthentication is set but user password is not available.");
        return Msg::GUIMSG_SMTP_PASSWORD_FAILED;
    }
    std::vector<char> buffer(kPasswordBufferSize, '\0');
    unsigned long length = kPasswordBufferSize;
    const bool opened = KZPassword().decrypt(stored.c_str(), buffer.data(), &length) != 0;
    if (opened) password.assign(buffer.data(), length);
    OPENSSL_cleanse(buffer.data(), buffer.size());
    if (!opened) {
        EvDebug::Debug(kTag, "%s", "Password decryption failed for the SMTP user.");
        return Msg::GUIMSG_SMTP_PASSWORD_FAILED;
    }
    return 0;
}

// Checks the record in the original's order and completes it: 0, or the message
// id of the first check that fails (its code too).
unsigned long completeRecord(FkMessageBase& smtp, std::string& password) {
    namespace Server = App::SmtpServerFields;
    FkMessageBase* sender = smtp.getObjectAccessor(false, Server::sender);
    if (!sender || sender->getstring(App::MailSenderFields::address).empty()) {
        EvDebug::Error(kTag, "%s", "Sender email address is empty. Please enter valid email address.");
        return Msg::GUIMSG_TESTMAIL_SENDER_EMAIL_EMPTY;
    }
    if (smtp.getstring(Server::server).empty()) {
        EvDebug::Error(kTag, "%s", "Cannot send test email. Please provide valid SMTP address.");
        return Msg::GUIMSG_SMTP_RESOLVE_ERROR;
    }
    const long long port = smtp.isSet(Server::port) ? smtp.getint64(Server::port) : 0;
    if (static_cast<int32_t>(port) <= 0 || port > kHighestPort) {
        EvDebug::Error(kTag, "%s", "Cannot send test email. Please enter smtp port greater than zero.");
        return Msg::GUIMSG_TESTMAIL_SMTP_PORT_FAIL;
    }
    for (const FkField* flag : {&Server::flag11, &Server::flag9, &Server::useAuthentication})
        if (!smtp.isSet(*flag)) smtp.setint64(*flag, 0);
    if (smtp.getint64(Server::useAuthentication) != 0) {
        FkMessageBase* credentials = smtp.getObjectAccessor(false, Server::credentials);
        if (!credentials) {
            if (unsigned long refused = storedAccount(smtp, password)) return refused;
        } else if (!credentials->isSet(Common::UserPasswordFields::password) ||
                   !requestPassword(credentials->getpstringobjectByRef(Common::UserPasswordFields::password),
                                    password)) {
            EvDebug::Debug(kTag, "%s", "UseAuthentication is set but user password is not available.");
            return Msg::GUIMSG_SMTP_PASSWORD_FAILED;
        }
    }
    std::string encrypted;
    const bool encryptedServer =
        KZGlobalParam().get("bUseEncryptedMailServer", encrypted, nullptr) == 0 && encrypted == "true";
    smtp.setint64(Server::encrypted, encryptedServer ? 1 : 0);
    return 0;
}

// The OEM's "e-mail" property, the body's first argument.
std::string oemMailAddress() {
    KZCsl brand;
    int oemId = 0;
    if (!brand.getOEMID(oemId, nullptr)) {
        char line[1024] = {};
        std::snprintf(line, sizeof line, "kzcsl.getOEMID() failed with error [%ld]",
                      static_cast<long>(brand.getLastError()));
        EvDebug::Debug(kTag, "%s", line);
    }
    std::string value;
    brand.GetDefSIMOEMPropValues(oemId, "e-mail", value, nullptr);
    return value;
}

// The rendered text of `messageId` with the event's pending arguments.
std::string rendered(EvEvent& event, unsigned long messageId) {
    char text[1024] = {};
    event.evPrintf(messageId, text, sizeof text, 0);
    return text;
}

}  // namespace

void HalvornHandlers::setGenericEntityResp(App::GenericEntityResponse& response, int errorCode, int messageId,
                                           long long locale) {
    response.setint64(App::GenericEntityResponseFields::errorCode, errorCode);
    EvEvent event;
    event.setLocaleId(locale);
    char text[1025] = {};
    event.evPrintf(static_cast<unsigned long>(messageId), text, 1024, 0);
    response.setstring(App::GenericEntityResponseFields::errorString, text);
}

bool HalvornHandlers::onSendTestMailReq(std::string& xml) {
    App::SendTestMailReq request;
    const long result = runXmlFrame(kSendTestMail, nullptr, xml, &request, [&](XmlCall& call) -> long {
        const long long locale = static_cast<long long>(call.info->requestValue());
        auto answer = [&](long code, unsigned long messageId) -> long {
            App::GenericEntityResponse response;
            setGenericEntityResp(response, static_cast<int>(code), static_cast<int>(messageId), locale);
            xml.clear();
            if (int rc = response.serialize(xml)) {
                EvDebug::Error(kTag, "Error [%d] returned from response::serialize.", rc);
                return kXmlSerializeFailed;
            }
            return 0;
        };
        if (!mayManageCentralServer(call)) {
            EvDebug::Error(kTag, "%s", call.security.getResponseString().c_str());
            return answer(Msg::GUIMSG_SECURITYERR, Msg::GUIMSG_SECURITYERR);
        }
        FkMessageBase* smtp = request.getObjectAccessor(false, App::SendTestMailReqFields::smtp);
        if (!smtp) {
            EvDebug::Debug(kTag, "%s", "SMTP info is not set in request XML.");
            return answer(Msg::GUIMSG_XMLERROR, Msg::GUIMSG_XMLERROR);
        }
        Secret password;
        if (unsigned long refused = completeRecord(*smtp, password.text())) return answer(refused, refused);

        App::SendMailInfo mailInfo;
        mailInfo.setObjectAccessor(App::SendMailInfoFields::smtp, *smtp);
        std::optional<std::string> address;
        std::string error;
        if (long status = UserRows::email(call.userId, address, error); status != 0 || !address) {
            EvDebug::Debug(kTag, "Could not find logged in user Info. %s\n", error.c_str());
            return answer(status != 0 ? status : kNoUserRow, Msg::GUIMSG_TESTMAIL_EMAIL_FAIL_USER);
        }
        if (address->empty()) {
            EvDebug::Debug(kTag, "%s", "Email address of the logged in user not set.");
            return answer(Msg::GUIMSG_TESTMAIL_EMAIL_ADDR_NOT_SET, Msg::GUIMSG_TESTMAIL_EMAIL_ADDR_NOT_SET);
        }
        const std::string oemAddress = oemMailAddress();
        call.event << oemAddress.c_str();
        App::EmailInfo mail;
        App::Email recipient;
        recipient.setstring(App::EmailFields::address, *address);
        mail.setlistobject(App::EmailInfoFields::recipients, std::vector<App::Email>{recipient});
        mail.setint64(App::EmailInfoFields::flag15, 1);
        mail.setstring(App::EmailInfoFields::body, rendered(call.event, Msg::GUIMSG_SEND_TEST_MAIL_BODY));
        mail.setstring(App::EmailInfoFields::subject, rendered(call.event, Msg::GUIMSG_SEND_TEST_MAIL_SUBJECT));
        mailInfo.setObjectAccessor(App::SendMailInfoFields::mail, mail);

        if (int rc = mailInfo.serialize(xml)) {
            EvDebug::Error(kTag, "Error [%d] returned from sendMailInfo::serialize.", rc);
            return kXmlSerializeFailed;
        }
        std::wstring senderError;
        const int sent = CNsmtp().SendSMTPMail(xml, password.text(), senderError);
        if (sent != 0) {
            EvDebug::Error(kTag, "Failed to send test mail with Error [%ls].", senderError.c_str());
            return answer(sent, static_cast<unsigned long>(sent));
        }
        EvDebug::Debug(kTag, "%s", "Message sent.");
        return answer(0, Msg::GUIMSG_SEND_TEST_MAIL_SUCCEEDD);
    });
    return result != 0;
}
