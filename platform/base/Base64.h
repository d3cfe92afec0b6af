#pragma once
// Standard Base64 (RFC 4648, with padding), as texts that other programs
// write it: line breaks between the characters are allowed.

#include <string>
#include <string_view>

// The bytes of `text` into `out`; false, `out` emptied, when it is not Base64.
bool base64Decode(std::string_view text, std::string& out);
// The Base64 text of `bytes`, with padding and without line breaks.
std::string base64Encode(std::string_view bytes);
