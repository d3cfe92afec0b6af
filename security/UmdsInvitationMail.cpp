// The invitation mail. The default mail's body never carries a password: an
// account whose password the system generated is sent the web console's
// registration page in its place, and no stored password is decrypted.

#include "security/UmdsInvitationMail.h"

#include "Db/Proc/AppInviteUserEmailSettings.h"
#include "Db/Tbl/QZGlobalParam.h"
#include "Db/Tbl/UMUsers.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Security.h"
#include "msg/App.h"
#include "platform/base/Utf8Wide.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/CNsmtp.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "security/UmdsLoggable.h"

#include <vector>

namespace {

constexpr const char* kTag = "InviteUserSendEmail";
constexpr size_t kMailTextSize = 1024;
constexpr int kServerClient = 2;
constexpr const char* kConsoleMark = "webconsole";
constexpr const char* kAddComputerPage = "/summary/addComputer.do";
constexpr const char* kRegistrationPage = "/login/registerRegular.jsp";
constexpr const char* kAskForPassword = "Please contact your administrator for your password";

std::string catalogueText(EvEvent& event, unsigned long messageId) {
    std::vector<char> text(kMailTextSize, '\0');
    event.evPrintf(messageId, text.data(), text.size(), 0);
    return text.data();
}

// The address of user 1, the sender; empty when it cannot be read.
std::string senderAddress(DBtran* tran) {
    UMUsers users(tran);
    users.setWhere("id = %d", 1);
    if (int rc = users.openCursor()) {
        EvDebug::Error(kTag, "UMUsers:openCursor() failed error [%d/%s].", rc, users.getErrorStr(rc).c_str());
        return {};
    }
    std::string address;
    if (int rc = users.fetchCursor())
        EvDebug::Error(kTag, "UMUsers::fetchCursor() failed error [%d/%s].", rc, users.getErrorStr(rc).c_str());
    else
        address = users.getDataPtr()->email;
    users.closeCursor();
    return address;
}

std::string serverHostName() {
    KZClient server(kServerClient);
    std::string host;
    if (server.lookup(nullptr) == 0) server.getNetworkHostname(host, nullptr);
    return host;
}

// The "WebConsoleURL" global parameter, empty when there is none.
std::string webConsoleAddress() {
    QZGlobalParam params(nullptr);
    params.setWhere("name = '%s'", "WebConsoleURL");
    std::string value;
    if (params.openCursor() == 0) {
        if (params.fetchCursor() == 0 && params.getDataPtr()->value) value = params.getDataPtr()->value;
        params.closeCursor();
    }
    return value;
}

// The default mail's body: empty without "webconsole" in the console's address.
std::string defaultBody(EvEvent& event, const std::string& address, bool downloadOnly, bool systemGenerated,
                        const std::string& host) {
    const std::string console = webConsoleAddress();
    const size_t mark = console.find(kConsoleMark);
    if (mark == std::string::npos) return {};
    const std::string base = console.substr(0, mark + std::char_traits<char>::length(kConsoleMark));
    const std::string link = base + kAddComputerPage;
    if (downloadOnly) {
        event << link.c_str() << host.c_str();
        return catalogueText(event, Msg::InviteDownloadMailBody);
    }
    const std::string password = systemGenerated ? base + kRegistrationPage : std::string(kAskForPassword);
    event << address.c_str() << password.c_str() << link.c_str() << host.c_str();
    return catalogueText(event, Msg::InviteRegisterMailBody);
}

// 0, or the mail service's code with its text in `error`.
int sendDefaultMail(EvEvent& event, const std::string& address, bool downloadOnly, bool systemGenerated,
                    std::string& error, DBtran* tran) {
    App::Email sender;
    sender.setstring(App::EmailFields::address, senderAddress(tran));
    sender.setstring(App::EmailFields::name, "Tarnwick Kestrum Admin");
    const std::string host = serverHostName();
    App::Email recipient;
    recipient.setstring(App::EmailFields::address, address);
    App::EmailInfo mail;
    mail.setObjectAccessor(App::EmailInfoFields::sender, sender);
    mail.setstring(App::EmailInfoFields::subject, "Invitation to use Tarnwick Backup");
    mail.setstring(App::EmailInfoFields::body, defaultBody(event, address, downloadOnly, systemGenerated, host));
    mail.setlistobject(App::EmailInfoFields::recipients, std::vector<App::Email>{recipient});
    mail.setint64(App::EmailInfoFields::flag17, 1);
    std::string text;
    mail.serialize(text);
    if (EvDebug::writes(10)) EvDebug::DebugLvl(kTag, 10, "Default invitation mail [%s]", umdsLoggable(text).c_str());
    std::wstring failure;
    const int status = CNsmtp().SendSMTPMail(text, failure);
    if (status != 0) error = wideToUtf8(failure);
    return status;
}

}  // namespace

void InviteUserSendEmail(std::string address, bool downloadOnly, int invitationValue, int inviteMailValue,
                         int& mailStatus, std::string& mailText, bool systemGenerated, DBtran* tran) {
    EvEvent event;
    EvDebug::DebugLvl(kTag, 10, "Sending Invitation to [%s].", address.c_str());
    EvDebug::DebugLvl(kTag, 3, "Calling AppInviteUserEmailSettings Proc with input - [%s],[%d],[%d],[%d]",
                      address.c_str(), downloadOnly, systemGenerated, invitationValue);
    AppInviteUserEmailSettings procedure(tran);
    procedure.setValues(address.c_str(), downloadOnly ? 1 : 0, systemGenerated ? 1 : 0, invitationValue,
                        inviteMailValue);
    // A mail that cannot be prepared is not sent: its status and the database's text are the mail's.
    if (int rc = getNextRow(&procedure, nullptr, 0, 0)) {
        EvDebug::Error(kTag, "Execution of getAppInviteUserEmailSettings failed with error code [%d]", rc);
        mailStatus = rc;
        mailText = procedure.getErrorStr(rc);
        return;
    }
    const AppInviteUserEmailSettings_t& row = *procedure.getDataPtr();
    const std::string settings = row.InviteUserEmailSettings ? row.InviteUserEmailSettings : "";
    EvDebug::DebugLvl(kTag, 1, "AppInviteUserEmailSettings output:[%s], [%d]", umdsLoggable(settings).c_str(),
                      row.errorCode);
    if (row.errorCode != 0) {
        mailStatus = row.errorCode;
        mailText = catalogueText(event, static_cast<unsigned long>(row.errorCode));
        EvDebug::Error(kTag, "Failed to get session Token for user to [%s].", address.c_str());
    } else {
        mailStatus = CNsmtp().SendEmailTemplateMail(invitationValue, inviteMailValue, settings, mailText);
        if (mailStatus == static_cast<int>(Msg::InviteMailTemplateMissing)) {
            EvDebug::DebugLvl(
                kTag, 10,
                "Customized email template for invite user was not found. So use the default email template.");
            mailStatus = sendDefaultMail(event, address, downloadOnly, systemGenerated, mailText, tran);
        }
        if (mailStatus != 0)
            EvDebug::DebugLvl(kTag, 10, "Failed to send invitation to [%s].", address.c_str());
        else
            EvDebug::DebugLvl(kTag, 10, "Successfully sent invitation to [%s].", address.c_str());
    }
    EvDebug::DebugLvl(kTag, 10, "InviteUserSendEmail is completed");
}

void inviteKeepingFirstFailure(const std::string& address, bool downloadOnly, bool systemGenerated, int invitationValue,
                               int inviteMailValue, int& mailStatus, std::string& mailText, DBtran* tran) {
    int status = 0;
    std::string text;
    InviteUserSendEmail(address, downloadOnly, invitationValue, inviteMailValue, status, text, systemGenerated, tran);
    if (status != 0 && mailStatus == 0) {
        mailStatus = status;
        mailText = text;
    }
}

void inviteListedAddresses(const char* list, bool downloadOnly, bool systemGenerated, int invitationValue,
                           int inviteMailValue, int& mailStatus, std::string& mailText, DBtran* tran) {
    App::InviteUsers invitees;
    if (!list || invitees.unserialize(std::string(list)) != 0) return;
    const auto* addresses = invitees.getliststring(App::InviteUsersFields::emails, false);
    if (!addresses) return;
    for (const std::string& address : *addresses)
        inviteKeepingFirstFailure(address, downloadOnly, systemGenerated, invitationValue, inviteMailValue, mailStatus,
                                  mailText, tran);
}
