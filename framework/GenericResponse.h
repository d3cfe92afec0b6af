#pragma once
// The generic response: an error code and an error text.

#include <string>

// Writes the generic response of `code` and `text` (null: none) into `out`,
// replacing it; a failure's text is logged under `tag` and answered on one
// line. Answers 0.
long returnGenericResp(const char* tag, std::string& out, long code, const char* text);
// Decodes `xml` as a generic response and puts its error text into `text`:
// 0 whatever code it carries, else kXmlUnserializeFailed, logged under `tag`.
long handle_GenericResp(const char* tag, std::string& xml, std::string& text);
