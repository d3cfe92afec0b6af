#pragma once
// A scripted SMTP server on loopback for one mail or a given number of mails,
// one session each, one after the other: it greets, answers EHLO (offering
// its login mechanisms, and STARTTLS when scripted), takes or refuses the
// login (PLAIN, with or without its initial response, or LOGIN), takes MAIL
// FROM, RCPT TO (refusing the scripted recipients) and DATA, and keeps what
// the client sent. With TLS it speaks inside TLS from the connect, with
// STARTTLS from then on, with a certificate for 127.0.0.1 made for it alone
// (caFile() names it, for SSL_CERT_FILE).

#include "tests/support/PeerCertificate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// What the peer does, by default one plain session that takes the mail; a
// test names what differs: SmtpScript().withTls(), SmtpScript().withSessions(2).
struct SmtpScript {
    bool tls = false;
    bool refuseLogin = false;
    bool closeAfterGreeting = false;
    int sessions = 1;
    bool offerStartTls = false;
    std::string mechanisms = "PLAIN";  // offered in EHLO; none when empty
    std::vector<std::string> refusedRecipients;
    int refusalCode = 550;  // of a refused recipient: 4xx for a refusal for now

    SmtpScript& withTls() { return set(tls, true); }
    SmtpScript& offeringStartTls() { return set(offerStartTls, true); }
    SmtpScript& refusingLogin(bool refuse = true) { return set(refuseLogin, refuse); }
    SmtpScript& closingAfterGreeting() { return set(closeAfterGreeting, true); }
    SmtpScript& withSessions(int count) { return set(sessions, count); }

private:
    template <class T>
    SmtpScript& set(T& field, T value) {
        field = value;
        return *this;
    }
};

class SmtpPeer {
public:
    // `folder` receives the certificate of a TLS peer.
    explicit SmtpPeer(SmtpScript script, const std::string& folder = {});
    ~SmtpPeer();
    SmtpPeer(const SmtpPeer&) = delete;
    SmtpPeer& operator=(const SmtpPeer&) = delete;

    uint16_t port() const { return m_port; }
    const std::string& caFile() const { return m_caFile; }
    // Waits for the sessions to end (the peer had a connection; a session not
    // begun within ten seconds ends the wait), then what it got.
    bool finished();
    // The command lines (a login decoded: "AUTH PLAIN \0user\0password",
    // "AUTH LOGIN user password").
    const std::vector<std::string>& commands() const { return m_commands; }
    // The message of the first session's DATA step, as sent.
    const std::string& message() const {
        static const std::string none;
        return m_messages.empty() ? none : m_messages.front();
    }
    // The message of each session, in order.
    const std::vector<std::string>& messages() const { return m_messages; }
    bool connected() const { return m_connected; }
    // Every byte the client sent outside TLS, in every session.
    const std::string& clearBytes() const { return m_clearBytes; }

private:
    void serve();
    // One session on `fd`.
    void session(int fd);
    // The login that `line` starts, as commands() keeps it; empty when the
    // client gave it up.
    template <class Channel>
    std::string login(Channel& channel, const std::string& line);

    SmtpScript m_script;
    int m_listener = -1;
    int m_stop[2] = {-1, -1};
    uint16_t m_port = 0;
    std::string m_caFile;
    std::unique_ptr<PeerCertificate> m_certificate;
    std::vector<std::string> m_commands;
    std::vector<std::string> m_messages;
    std::string m_clearBytes;
    bool m_connected = false;
    std::thread m_thread;
};
