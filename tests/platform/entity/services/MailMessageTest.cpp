// The text of a mail: its headers, an encoded subject, folded lines.

#include "platform/base/Base64.h"
#include "platform/entity/services/MailMessage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace mail_message_test {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends with CRLF";
        if (end == std::string::npos) break;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

SmtpMail mail(const std::string& subject, const std::string& body, std::vector<std::string> to = {"a@example.com"}) {
    SmtpMail m;
    m.from = "alerts@corp.example";
    m.to = std::move(to);
    m.subject = subject;
    m.body = body;
    return m;
}

TEST(MailMessage, HeadersComeFirstWithTheDateAndAnId) {
    const std::string text = mailMessage(mail("Disk full", "one\ntwo\r\nthree"), 1767139200);  // 2025-12-31
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Date: Wed, 31 Dec 2025 00:00:00 +0000");
    EXPECT_EQ(lines[1].rfind("Message-ID: <", 0), 0u);
    EXPECT_NE(lines[1].find("@corp.example>"), std::string::npos);
    EXPECT_EQ(lines[2], "From: <alerts@corp.example>");
    EXPECT_EQ(lines[3], "To: <a@example.com>");
    EXPECT_EQ(lines[4], "Subject: Disk full");
    EXPECT_EQ(lines[7], "Content-Transfer-Encoding: 8bit");
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"", "one", "two", "three"}));
    EXPECT_NE(mailMessage(mail("x", ""), 0).substr(0, 80), mailMessage(mail("x", ""), 0).substr(0, 80))
        << "each message its own id";
}

TEST(MailMessage, ASubjectOutsideAsciiGoesAsEncodedWords) {
    std::string subject;
    for (int k = 0; k < 30; ++k) subject += "\xC3\xA9t\xC3\xA9 ";  // "été " 30 times: several words
    const std::vector<std::string> lines = linesOf(mailMessage(mail(subject, "x"), 0));
    std::string decoded;
    bool inSubject = false;
    for (const std::string& line : lines) {
        inSubject = line.rfind("Subject: ", 0) == 0 || (inSubject && line.rfind(" ", 0) == 0);
        if (!inSubject) continue;
        EXPECT_LE(line.size(), 78u) << line;
        const size_t from = line.find("=?UTF-8?B?") + 10;
        ASSERT_NE(from, std::string::npos + 10) << line;
        std::string bytes;
        ASSERT_TRUE(base64Decode(line.substr(from, line.rfind("?=") - from), bytes)) << line;
        decoded += bytes;
    }
    EXPECT_EQ(decoded, subject) << "each word cut between two characters, the whole text kept";
}

// A stored subject need not be UTF-8: a run of continuation bytes longer than a word is cut where it fills
// one, and every byte is kept.
TEST(MailMessage, ASubjectWithoutCharacterBoundariesIsCutByWordSize) {
    const std::string subject = "\xC3" + std::string(60, '\x80');
    std::string decoded;
    for (const std::string& line : linesOf(mailMessage(mail(subject, "x"), 0))) {
        const size_t from = line.find("=?UTF-8?B?");
        if (from == std::string::npos) continue;
        std::string bytes;
        ASSERT_TRUE(base64Decode(line.substr(from + 10, line.rfind("?=") - from - 10), bytes)) << line;
        decoded += bytes;
    }
    EXPECT_EQ(decoded, subject);
}

TEST(MailMessage, LongLinesAreFolded) {
    std::vector<std::string> to;
    for (int k = 0; k < 12; ++k) to.push_back("recipient" + std::to_string(k) + "@example.com");
    const std::string longLine = std::string(1500, 'x') + "=y";
    const std::string text = mailMessage(mail(std::string(40, 's') + " " + std::string(50, 't'), longLine, to), 0);
    const std::vector<std::string> lines = linesOf(text);
    size_t toLines = 0;
    for (const std::string& line : lines) EXPECT_LE(line.size(), 998u);
    for (size_t k = 0; k < lines.size() && !lines[k].empty(); ++k) {
        EXPECT_LE(lines[k].size(), 78u) << lines[k];
        toLines += lines[k].rfind("To: ", 0) == 0 ||
                   (toLines && lines[k][0] == ' ' && lines[k].find('@') != std::string::npos);
    }
    EXPECT_GT(toLines, 1u);
    EXPECT_NE(text.find("Content-Transfer-Encoding: quoted-printable\r\n"), std::string::npos);
    // The body decodes back to the line as written.
    std::string body = text.substr(text.find("\r\n\r\n") + 4), decoded;
    for (size_t k = 0; k < body.size(); ++k) {
        if (body.compare(k, 3, "=\r\n") == 0) {
            k += 2;
        } else if (body[k] == '=') {
            decoded += static_cast<char>(std::stoi(body.substr(k + 1, 2), nullptr, 16));
            k += 2;
        } else if (body.compare(k, 2, "\r\n") != 0) {
            decoded += body[k];
        } else {
            ++k;
        }
    }
    EXPECT_EQ(decoded, longLine);
    EXPECT_NE(mailMessage(mail("s", std::string(998, 'x')), 0).find("Content-Transfer-Encoding: 8bit\r\n"),
              std::string::npos)
        << "a line of 998 bytes still goes as it is";
}

}  // namespace mail_message_test
