#pragma once
// The mail sender of alerts. It sends through the mail server of the local
// Halvorn's settings; once told that they changed, it reads them anew
// before it next sends (every sender of the process). SendSMTPMail sends
// one mail described in full by its caller (platform/net/SmtpSession.h), or
// one mail through the server of the settings; SendEmailTemplateMail sends
// a customised invitation mail of the template store (InviteMailTemplates).

#include <string>

struct SmtpMail;

class CNsmtp {
public:
    // Every sender reads the mail settings anew before it next sends.
    void setDoCheckForNewMailParams();
    // Whether a sender must read them anew, cleared when asked.
    static bool takeCheckForNewMailParams();
    // Reads the mail server now: 0, or the entity's code with the server left as it was.
    int setHost(bool);
    const std::string& host() const { return m_host; }
    // Sends the mail of an App::SendMailInfo through its SMTP server (TLS
    // when the server record's encryption flag is 1), authenticating with
    // the record's user when `password` is not empty. 0, or the message id
    // of what failed with a description in `error`; the password is wiped.
    int SendSMTPMail(std::string& sendMailInfo, std::string password, std::wstring& error);
    // Sends the mail of an App::EmailInfo (the sender's 1#1, subject, body,
    // recipients) through the SMTP server of the settings (TLS when the
    // global parameter "bUseEncryptedMailServer" is "true"), logging in
    // with the settings' SMTP account when they require credentials. 0, or
    // the message id of what failed with a description in `error`.
    int SendSMTPMail(std::string& emailInfo, std::wstring& error);
    // Sends the invitation template that the two numbers choose to the
    // recipients of `settings` (an App::EmailInfo) as SendSMTPMail does: 0,
    // InviteMailTemplateMissing when no such template is stored, else the
    // message id of what failed with a description in `error`.
    int SendEmailTemplateMail(int invitationValue, int inviteMailValue, std::string settings, std::string& error);
    unsigned short port() const { return m_port; }

private:
    // Sends `mail` through the server of the settings: 0 or a message id.
    int sendThroughSettings(SmtpMail& mail, std::string& error);

    std::string m_host;
    unsigned short m_port = 25;
};
