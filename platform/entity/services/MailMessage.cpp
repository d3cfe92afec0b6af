#include "platform/entity/services/MailMessage.h"

#include "platform/base/Base64.h"

#include <cstdio>
#include <random>

namespace {

constexpr size_t kFoldAt = 78, kLongestLine = 998;
constexpr size_t kWordBytes = 39;  // of text per encoded word: 52 Base64 characters

std::string dateHeader(std::time_t now) {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// Unique on its own: random, and the time; the domain is the sender's.
std::string messageId(const std::string& from, std::time_t now) {
    std::random_device random;
    char unique[40];
    std::snprintf(unique, sizeof unique, "%08x%08x.%lld", random(), random(), static_cast<long long>(now));
    const size_t at = from.rfind('@');
    return std::string("<") + unique + "@" + (at == std::string::npos ? "appmgr" : from.substr(at + 1)) + ">";
}

// "Name: " and the parts, a part moved to a line of its own (after CRLF and
// a space) when the line would pass the fold.
std::string folded(const std::string& name, const std::vector<std::string>& parts, const char* separator) {
    std::string header = name + ": ";
    size_t lineStart = 0;
    for (size_t k = 0; k < parts.size(); ++k) {
        const std::string piece = parts[k] + (k + 1 < parts.size() ? separator : "");
        if (k > 0 && header.size() - lineStart + piece.size() > kFoldAt) {
            header += "\r\n ";
            lineStart = header.size() - 1;
        }
        header += piece;
    }
    return header + "\r\n";
}

bool printableAscii(const std::string& text) {
    for (const char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        const size_t space = text.find(' ', at);
        out.push_back(text.substr(at, space == std::string::npos ? std::string::npos : space - at));
        at = space == std::string::npos ? text.size() : space + 1;
    }
    return out;
}

// The subject as encoded words, each cut between two characters.
std::vector<std::string> encodedWords(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        size_t end = std::min(text.size(), at + kWordBytes);
        while (end > at + 1 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        // A run of continuation bytes longer than a word holds no character boundary: cut it where it fills one.
        if (end == at + 1 && at + kWordBytes < text.size()) end = at + kWordBytes;
        out.push_back("=?UTF-8?B?" + base64Encode(std::string_view(text).substr(at, end - at)) + "?=");
        at = end;
    }
    return out;
}

std::vector<std::string> lines(const std::string& body) {
    std::vector<std::string> out(1);
    for (size_t k = 0; k < body.size(); ++k) {
        if (body[k] == '\r' && k + 1 < body.size() && body[k + 1] == '\n') continue;
        if (body[k] == '\n' || body[k] == '\r')
            out.emplace_back();
        else
            out.back() += body[k];
    }
    if (out.back().empty()) out.pop_back();
    return out;
}

// A line quoted-printable, soft breaks keeping each piece within 76 characters.
std::string quotedPrintable(const std::string& line) {
    std::string out;
    size_t width = 0;
    for (size_t k = 0; k < line.size(); ++k) {
        const auto c = static_cast<unsigned char>(line[k]);
        const bool last = k + 1 == line.size();
        char piece[4] = {static_cast<char>(c), 0, 0, 0};
        if (c == '=' || c > 0x7E || (c < 0x20 && c != '\t') || (last && (c == ' ' || c == '\t')))
            std::snprintf(piece, sizeof piece, "=%02X", c);
        const size_t length = std::char_traits<char>::length(piece);
        if (width + length > 75) {
            out += "=\r\n";
            width = 0;
        }
        out += piece;
        width += length;
    }
    return out + "\r\n";
}

}  // namespace

std::string mailMessage(const SmtpMail& mail, std::time_t now) {
    std::vector<std::string> to;
    for (const std::string& address : mail.to) to.push_back("<" + address + ">");
    std::string text = "Date: " + dateHeader(now) + "\r\nMessage-ID: " + messageId(mail.from, now) + "\r\nFrom: <" +
                       mail.from + ">\r\n" + folded("To", to, ",");
    text += printableAscii(mail.subject) ? folded("Subject", words(mail.subject), " ")
                                         : folded("Subject", encodedWords(mail.subject), " ");
    const std::vector<std::string> body = lines(mail.body);
    bool quoted = false;
    for (const std::string& line : body) quoted = quoted || line.size() > kLongestLine;
    text += std::string("MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: ") +
            (quoted ? "quoted-printable" : "8bit") + "\r\n\r\n";
    for (const std::string& line : body) text += quoted ? quotedPrintable(line) : line + "\r\n";
    return text;
}
