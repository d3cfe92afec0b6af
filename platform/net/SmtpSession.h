#pragma once
// One mail handed to an SMTP server: EHLO, AUTH PLAIN when a password is
// given, MAIL FROM, RCPT TO for each recipient, DATA. The server is a numeric
// address or a name of the local settings' [HostNames] (KZ_gethostbyname); no
// DNS. With `tls` the dialogue runs inside TLS from the connect: the
// server's certificate must chain to the system's trust store (OpenSSL's
// default paths, SSL_CERT_FILE included) and name the server; otherwise
// nothing is sent, the credentials least of all.

#include <cstdint>
#include <string>
#include <vector>

struct SmtpMail {
    std::string server;
    uint16_t port = 25;
    bool tls = false;
    std::string user;
    std::string password;  // empty: no authentication
    std::string from;
    std::vector<std::string> to;
    std::string subject;
    std::string body;
};

enum class SmtpFailure {
    None,
    Unreachable,     // the name does not resolve or the server does not answer
    Tls,             // the encrypted connection cannot be made or trusted
    LoginRefused,    // the server refused the credentials
    Refused,         // the server refused a step of the dialogue, or ended it early
    InvalidAddress,  // an address or the subject holds a line break or angle brackets
};

struct SmtpOutcome {
    SmtpFailure failure = SmtpFailure::None;
    // What went wrong, for the log: never a credential.
    std::string text;
};

SmtpOutcome sendSmtpMail(const SmtpMail& mail);
