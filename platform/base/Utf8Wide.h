#pragma once
// UTF-8 text as wide characters and back. Each sequence that is no
// character (platform/base/Utf8Decoder.h: an overlong form, a surrogate, a
// code point past U+10FFFF, a cut sequence) becomes one U+FFFD, and so does
// a surrogate or a value past Unicode on the way back.

#include <string>

std::wstring utf8ToWide(const std::string& utf8);
// Wide characters as UTF-8.
std::string wideToUtf8(const std::wstring& wide);
