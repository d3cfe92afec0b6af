#pragma once
// One mail handed to an SMTP server through libcurl (platform/net/CurlHandle.h).
// The server is a numeric address or a name of the local settings' [HostNames]
// (KZ_gethostbyname); no DNS. With `tls` the dialogue runs inside TLS from
// the connect (smtps); otherwise it is upgraded by STARTTLS whenever the
// server offers it, and a mail with `startTls` or with a login fails when
// the server cannot: a login never goes over a clear connection. The server's
// certificate must chain to the system's trust store (OpenSSL's default
// paths, SSL_CERT_FILE included) and name the server. The login uses a
// mechanism the server offers, none when it offers none. A recipient the
// server refuses is left out and reported; the mail fails only when it
// refuses them all.

#include <cstdint>
#include <string>
#include <vector>

struct SmtpMail {
    std::string server;
    uint16_t port = 25;
    bool tls = false;
    bool startTls = false;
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
    ClearLogin,      // a login, and the server offers no STARTTLS to send it encrypted
    Refused,         // the server refused a step of the dialogue, or ended it early
    InvalidAddress,  // an address or the subject holds a line break or angle brackets
};

struct SmtpOutcome {
    SmtpFailure failure = SmtpFailure::None;
    // What went wrong, for the log: never a credential.
    std::string text;
    // The recipients the server refused, as the mail went to the others.
    std::vector<std::string> refused;
};

// Sends `message` (the whole text, headers and body, lines ended by CRLF) as
// the mail's content.
SmtpOutcome sendSmtpMail(const SmtpMail& mail, const std::string& message);
