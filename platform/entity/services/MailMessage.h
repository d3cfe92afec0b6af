#pragma once
// The text of a mail as it goes to the SMTP server: the headers Date,
// Message-ID, From, To and Subject, then the plain-text body in UTF-8, every
// line ended by CRLF. A subject outside printable ASCII goes as encoded
// words; header lines are folded before 78 characters where they can be; a
// body with a line longer than SMTP carries (998 bytes) goes quoted-printable.

#include "platform/net/SmtpSession.h"

#include <ctime>
#include <string>

std::string mailMessage(const SmtpMail& mail, std::time_t now);
