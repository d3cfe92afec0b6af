#pragma once
// The one Base64 of the server (RFC 4648 alphabet), as texts that other
// programs write it: line breaks between the characters are allowed.
// Padded, the text is whole groups of four, the last one padded with '=';
// unpadded (the stored password forms), it has no '=' and the unused bits
// of its last character are zero, so that a text has one spelling.

#include <string>
#include <string_view>

enum class Base64Padding { Padded, Unpadded };

// The bytes of `text` into `out`; false, `out` emptied, when it is not Base64.
bool base64Decode(std::string_view text, std::string& out, Base64Padding padding = Base64Padding::Padded);
// The Base64 text of `bytes`, without line breaks.
std::string base64Encode(std::string_view bytes, Base64Padding padding = Base64Padding::Padded);
