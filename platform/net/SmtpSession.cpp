#include "platform/net/SmtpSession.h"

#include "platform/net/CYulSocket.h"
#include "platform/net/CurlHandle.h"

#include <cstring>

namespace {

constexpr int kMailMs = 300000;

SmtpOutcome failed(SmtpFailure failure, std::string text) { return {failure, std::move(text), {}}; }

bool sendable(const std::string& text, bool address) {
    for (char c : text)
        if (c == '\r' || c == '\n' || c == '\0' || (address && (c == '<' || c == '>'))) return false;
    return true;
}

SmtpFailure failureOf(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT: return SmtpFailure::Unreachable;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return SmtpFailure::Tls;
    case CURLE_LOGIN_DENIED: return SmtpFailure::LoginRefused;
    default: return SmtpFailure::Refused;
    }
}

// The message as the upload reads it.
struct Upload {
    const std::string& text;
    size_t sent = 0;

    static size_t read(char* buffer, size_t size, size_t count, void* context) {
        auto& self = *static_cast<Upload*>(context);
        const size_t piece = std::min(size * count, self.text.size() - self.sent);
        std::memcpy(buffer, self.text.data() + self.sent, piece);
        self.sent += piece;
        return piece;
    }
};

// The server's answer to each RCPT TO, seen in the dialogue as it passes;
// libcurl leaves a refused recipient out without saying which.
struct RecipientWatch {
    std::string asked;  // the address of the RCPT TO awaiting its reply
    std::vector<std::string> refused;

    static int see(CURL*, curl_infotype type, char* data, size_t size, void* context) {
        auto& self = *static_cast<RecipientWatch*>(context);
        const std::string line(data, size);
        if (type == CURLINFO_HEADER_OUT) {
            self.asked.clear();
            if (line.rfind("RCPT TO:<", 0) == 0) self.asked = line.substr(9, line.find('>') - 9);
        } else if (type == CURLINFO_HEADER_IN && !self.asked.empty() && line.size() >= 4 && line[3] == ' ') {
            if (line[0] >= '4') self.refused.push_back(self.asked);
            self.asked.clear();
        }
        return 0;
    }
};

}  // namespace

SmtpOutcome sendSmtpMail(const SmtpMail& mail, const std::string& message) {
    if (!sendable(mail.from, true) || !sendable(mail.subject, false) || !sendable(mail.user, false))
        return failed(SmtpFailure::InvalidAddress, "the sender, the subject or the user holds a line break");
    std::vector<std::string> recipients;
    for (const std::string& to : mail.to) {
        if (!sendable(to, true)) return failed(SmtpFailure::InvalidAddress, "a recipient holds a line break");
        recipients.push_back("<" + to + ">");
    }
    CurlHandle handle("smtp,smtps");
    CURL* easy = handle.get();
    std::string error;
    if (!handle.routeTo(mail.server, mail.port, {}, 0, error))
        return failed(SmtpFailure::Unreachable, "the SMTP server [" + mail.server + "] does not resolve");
    handle.limitTime(scaledTimeoutMs(kMailMs));
    // The URL's path is the name the client gives in EHLO.
    const std::string url =
        (mail.tls ? "smtps://" : "smtp://") + urlHost(mail.server) + ":" + std::to_string(mail.port) + "/appmgr";
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // STARTTLS whenever the server offers it; a login never goes in clear.
    const bool login = !mail.password.empty();
    const long upgrade = mail.tls ? CURLUSESSL_NONE : mail.startTls || login ? CURLUSESSL_ALL : CURLUSESSL_TRY;
    curl_easy_setopt(easy, CURLOPT_USE_SSL, upgrade);
    if (login) {
        curl_easy_setopt(easy, CURLOPT_USERNAME, mail.user.c_str());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, mail.password.c_str());
        curl_easy_setopt(easy, CURLOPT_SASL_IR, 1L);
    }
    const std::string from = "<" + mail.from + ">";
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, from.c_str());
    handle.setList(CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
    Upload upload{message};
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Upload::read);
    curl_easy_setopt(easy, CURLOPT_READDATA, &upload);
    RecipientWatch watch;
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &RecipientWatch::see);
    curl_easy_setopt(easy, CURLOPT_DEBUGDATA, &watch);
    const CURLcode code = handle.perform(error);
    if (code == CURLE_USE_SSL_FAILED && login && !mail.startTls)
        return failed(SmtpFailure::ClearLogin, "the SMTP server [" + mail.server +
                                                   "] offers no STARTTLS: the login is not sent over a clear "
                                                   "connection, nor the mail");
    if (code != CURLE_OK) return failed(failureOf(code), "the mail to [" + mail.server + "] failed: " + error);
    SmtpOutcome outcome;
    outcome.refused = std::move(watch.refused);
    for (const std::string& refused : outcome.refused)
        outcome.text += (outcome.text.empty() ? "the server refused the recipient " : ", ") + refused;
    return outcome;
}
