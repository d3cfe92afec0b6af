/*
 * Reads the mail server of the local Halvorn and sends mails described by a serialized
 * App::SendMailInfo. The two jobs are separate: setHost() fills the object's host and port, while
 * SendSMTPMail() takes server, port and user from the description it is given. A process-wide flag
 * carries the word that the settings changed.
 */
#include "platform/entity/CNsmtp.h"

#include "catalogue/Msg.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "platform/base/Utf8Wide.h"
#include "platform/entity/KZHalvorn.h"
#include "platform/net/SmtpSession.h"
#include "platform/settings/KZHalvornInfo.h"

#include <openssl/crypto.h>

#include <atomic>

namespace {
std::atomic<bool> g_checkForNewParams{false};
}  // namespace

void CNsmtp::setDoCheckForNewMailParams() { g_checkForNewParams = true; }

// Reading and clearing are one atomic step, so when two threads ask after one change, just one of
// them gets true.
bool CNsmtp::takeCheckForNewMailParams() { return g_checkForNewParams.exchange(false); }

int CNsmtp::setHost(bool) {
    KZHalvorn halvorn(KZHalvornInfo::kLocalHalvornId);
    std::string host;
    // Both settings go into locals first, so a failure of the second read leaves the old host and
    // port together. A port of 0 keeps the current one, which is 25 unless an earlier call changed
    // it.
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
    case SmtpFailure::InvalidAddress: return Msg::SmtpAddressInvalid;
    // Leaves the switch for the general refusal below, which also answers for a value outside the
    // listed ones.
    case SmtpFailure::Refused: break;
    }
    return Msg::SmtpMailRefused;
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
    // The range is checked while the number is still 64 bits wide: 65561 cut to 16 bits would be
    // 25 and pass as a valid port.
    const long long port = server->getint64(Server::port);
    if (server->getstring(Server::server).empty() || port <= 0 || port > 65535) return false;
    mail.server = server->getstring(Server::server);
    mail.port = static_cast<uint16_t>(port);
    mail.tls = server->getint64(Server::encrypted) == 1;
    // Credentials and sender are optional, and so are the recipients below: without them the
    // fields stay as SmtpMail starts them and the mail still counts as readable.
    if (FkMessageBase* credentials = server->getObjectAccessor(false, Server::credentials))
        mail.user = credentials->getstring(Common::UserPasswordFields::userName);
    if (FkMessageBase* sender = server->getObjectAccessor(false, Server::sender))
        mail.from = sender->getstring(App::MailSenderFields::address);
    mail.subject = email->getstring(Mail::subject);
    mail.body = email->getstring(Mail::body);
    if (const auto* recipients = email->getlistobject<App::Email>(Mail::recipients, false))
        for (const App::Email& to : *recipients) mail.to.push_back(to.getstring(App::EmailFields::address));
    return true;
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
        const SmtpOutcome outcome = sendSmtpMail(mail);
        // The outcome's text is handed over on success too, so callers judge by the result and not
        // by `error`.
        error = utf8ToWide(outcome.text);
        result = static_cast<int>(failureMessage(outcome.failure));
    }
    // Both copies of the password are wiped on the failure path as well, so an early return above
    // would skip this. OPENSSL_cleanse is used because a compiler may drop a plain memset on
    // memory that is about to be released.
    for (std::string* secret : {&password, &mail.password})
        if (!secret->empty()) OPENSSL_cleanse(secret->data(), secret->size());
    return result;
}
