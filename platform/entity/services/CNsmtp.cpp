#include "platform/entity/services/CNsmtp.h"

#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "platform/base/Utf8Wide.h"
#include "platform/entity/rows/InviteMailTemplateRows.h"
#include "platform/entity/services/MailMessage.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/log/EvDebug.h"
#include "platform/net/SmtpSession.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZHalvornInfo.h"

#include <openssl/crypto.h>

#include <atomic>
#include <ctime>

namespace {
constexpr const char* kTag = "CNsmtp";
std::atomic<bool> g_checkForNewParams{false};
}  // namespace

void CNsmtp::setDoCheckForNewMailParams() { g_checkForNewParams = true; }

bool CNsmtp::takeCheckForNewMailParams() { return g_checkForNewParams.exchange(false); }

int CNsmtp::setHost(bool) {
    KZHalvorn halvorn(KZHalvornInfo::kLocalHalvornId);
    std::string host;
    unsigned short port = m_port;
    if (int status = halvorn.getSMTPServerName(host)) return status;
    if (int status = halvorn.getSmtpServerPort(port)) return status;
    m_host = host;
    if (port != 0) m_port = port;
    return 0;
}

namespace {

unsigned long failureMessage(SmtpFailure failure) {
    switch (failure) {
    case SmtpFailure::None: return 0;
    case SmtpFailure::Unreachable: return Msg::GUIMSG_SMTP_RESOLVE_ERROR;
    case SmtpFailure::Tls: return Msg::SmtpTlsFailed;
    case SmtpFailure::LoginRefused: return Msg::SmtpLoginRefused;
    case SmtpFailure::ClearLogin: return Msg::SmtpLoginNeedsTls;
    case SmtpFailure::InvalidAddress: return Msg::SmtpAddressInvalid;
    case SmtpFailure::Refused: break;
    }
    return Msg::SmtpMailRefused;
}

void addRecipients(FkMessageBase& email, SmtpMail& mail) {
    if (const auto* recipients = email.getlistobject<App::Email>(App::EmailInfoFields::recipients, false))
        for (const App::Email& to : *recipients) mail.to.push_back(to.getstring(App::EmailFields::address));
}

// The mail an App::SendMailInfo describes; false when it names no server.
bool readMail(const std::string& sendMailInfo, SmtpMail& mail) {
    App::SendMailInfo info;
    if (info.unserialize(sendMailInfo) != 0) return false;
    namespace Server = App::SmtpServerFields;
    namespace Mail = App::EmailInfoFields;
    FkMessageBase* server = info.getObjectAccessor(false, App::SendMailInfoFields::smtp);
    FkMessageBase* email = info.getObjectAccessor(false, App::SendMailInfoFields::mail);
    if (!server || !email) return false;
    const long long port = server->getint64(Server::port);
    if (server->getstring(Server::server).empty() || port <= 0 || port > 65535) return false;
    mail.server = server->getstring(Server::server);
    mail.port = static_cast<uint16_t>(port);
    mail.tls = server->getint64(Server::encrypted) == 1;
    if (FkMessageBase* credentials = server->getObjectAccessor(false, Server::credentials))
        mail.user = credentials->getstring(Common::UserPasswordFields::userName);
    if (FkMessageBase* sender = server->getObjectAccessor(false, Server::sender))
        mail.from = sender->getstring(App::MailSenderFields::address);
    mail.subject = email->getstring(Mail::subject);
    mail.body = email->getstring(Mail::body);
    addRecipients(*email, mail);
    return true;
}

// The stored invitation template of the two numbers into `mail`: 0, the
// database's code, or InviteMailTemplateMissing.
int readTemplate(int invitationValue, int inviteMailValue, SmtpMail& mail, std::string& error) {
    std::vector<DbRow> rows;
    if (long status = InviteMailTemplateRows::templateOf(invitationValue, inviteMailValue, rows, &error))
        return static_cast<int>(status);
    if (rows.empty()) {
        error = "No customised invitation template is stored.";
        return static_cast<int>(Msg::InviteMailTemplateMissing);
    }
    mail.from = rows[0][0].asText();
    mail.subject = rows[0][1].asText();
    mail.body = rows[0][2].asText();
    return 0;
}

// The settings' account into `mail` when they require a login: 0, or the
// message id of what cannot be read, with its text in `error`.
int settingsAccount(SmtpMail& mail, std::string& error) {
    KZHalvorn halvorn(KZHalvornInfo::kLocalHalvornId);
    int required = 0;
    if (halvorn.getIsCredRequired(required) != 0) {
        error = "The mail server settings cannot be read.";
        return static_cast<int>(Msg::GUIMSG_SMTP_USERNAME_FAILED);
    }
    if (required == 0) return 0;
    std::string stored;
    if (halvorn.getSMTPUsername(mail.user) != 0 || mail.user.empty()) {
        error = "The mail server needs a login and no SMTP user name is set.";
        return static_cast<int>(Msg::GUIMSG_SMTP_USERNAME_FAILED);
    }
    const bool opened = halvorn.getSmtpPassword(stored) == 0 && openPassword(stored, mail.password);
    if (!stored.empty()) OPENSSL_cleanse(stored.data(), stored.size());
    if (!opened) {
        error = "The stored SMTP password cannot be read.";
        return static_cast<int>(Msg::GUIMSG_SMTP_PASSWORD_FAILED);
    }
    return 0;
}

// Sends `mail` as its message now; a recipient the server refused is logged.
SmtpOutcome send(const SmtpMail& mail) {
    SmtpOutcome outcome = sendSmtpMail(mail, mailMessage(mail, std::time(nullptr)));
    for (const std::string& refused : outcome.refused)
        EvDebug::Error(kTag, "The mail server refused the recipient [%s]; the mail went to the others.",
                       refused.c_str());
    return outcome;
}

}  // namespace

int CNsmtp::SendSMTPMail(std::string& sendMailInfo, std::string password, std::wstring& error) {
    SmtpMail mail;
    int result = 0;
    if (!readMail(sendMailInfo, mail)) {
        error = L"The mail description cannot be read.";
        result = static_cast<int>(Msg::GUIMSG_XMLERROR);
    } else {
        mail.password = password;
        const SmtpOutcome outcome = send(mail);
        error = utf8ToWide(outcome.text);
        result = static_cast<int>(failureMessage(outcome.failure));
    }
    for (std::string* secret : {&password, &mail.password})
        if (!secret->empty()) OPENSSL_cleanse(secret->data(), secret->size());
    return result;
}

int CNsmtp::sendThroughSettings(SmtpMail& mail, std::string& error) {
    if (int status = setHost(true)) {
        error = "The mail server settings cannot be read.";
        return status;
    }
    if (m_host.empty()) {
        error = "No mail server is set.";
        return static_cast<int>(Msg::GUIMSG_SMTP_RESOLVE_ERROR);
    }
    mail.server = m_host;
    mail.port = m_port;
    std::string encrypted;
    mail.tls = KZGlobalParam().get("bUseEncryptedMailServer", encrypted, nullptr) == 0 && encrypted == "true";
    int startTls = 0;
    if (int status = KZHalvorn(KZHalvornInfo::kLocalHalvornId).getIsStartTLS(startTls)) {
        error = "The mail server settings cannot be read.";
        return status;
    }
    mail.startTls = startTls == 1;
    int result = settingsAccount(mail, error);
    if (result == 0) {
        const SmtpOutcome outcome = send(mail);
        error = outcome.text;
        result = static_cast<int>(failureMessage(outcome.failure));
    }
    if (!mail.password.empty()) OPENSSL_cleanse(mail.password.data(), mail.password.size());
    return result;
}

int CNsmtp::SendSMTPMail(std::string& emailInfo, std::wstring& error) {
    App::EmailInfo email;
    std::string text;
    int result = static_cast<int>(Msg::GUIMSG_XMLERROR);
    if (email.unserialize(emailInfo) != 0) {
        text = "The mail description cannot be read.";
    } else {
        SmtpMail mail;
        if (FkMessageBase* sender = email.getObjectAccessor(false, App::EmailInfoFields::sender))
            mail.from = sender->getstring(App::EmailFields::address);
        mail.subject = email.getstring(App::EmailInfoFields::subject);
        mail.body = email.getstring(App::EmailInfoFields::body);
        addRecipients(email, mail);
        result = sendThroughSettings(mail, text);
    }
    error = utf8ToWide(text);
    return result;
}

int CNsmtp::SendEmailTemplateMail(int invitationValue, int inviteMailValue, std::string settings, std::string& error) {
    App::EmailInfo recipients;
    if (recipients.unserialize(settings) != 0) {
        error = "The invitation mail settings cannot be read.";
        return static_cast<int>(Msg::GUIMSG_XMLERROR);
    }
    SmtpMail mail;
    if (int status = readTemplate(invitationValue, inviteMailValue, mail, error)) return status;
    addRecipients(recipients, mail);
    return sendThroughSettings(mail, error);
}
