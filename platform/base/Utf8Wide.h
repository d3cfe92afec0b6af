#pragma once
// UTF-8 text as wide characters and back; a byte that starts no valid
// sequence, or a character beyond Unicode, becomes U+FFFD.

#include <string>

std::wstring utf8ToWide(const std::string& utf8);
// Wide characters as UTF-8.
std::string wideToUtf8(const std::wstring& wide);
