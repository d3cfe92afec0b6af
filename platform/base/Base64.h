#pragma once
// Standard Base64 (RFC 4648, the "+/" alphabet with "=" padding).

#include <string>

// The bytes `text` encodes, line breaks and blanks between groups skipped;
// false, `out` empty, when it holds another character, a group is cut short
// or padding stands before the end.
bool base64Decode(const std::string& text, std::string& out);
