#include "platform/base/FXString.h"

#include "platform/base/Utf8Wide.h"
#include "platform/base/WinCompat.h"

#include <cwchar>

int FXString::CompareNoCase(const std::string& left, const std::string& right) {
    return _stricmp(left.c_str(), right.c_str());
}

int FXString::CompareNoCase(const char* left, const char* right) { return _stricmp(left, right); }

int FXString::Compare(const std::wstring& left, const std::wstring& right) {
    return std::wcscmp(left.c_str(), right.c_str());
}

void FXString::RemoveRight(std::string& text, const std::string& suffix) {
    if (suffix.empty()) return;
    while (text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
        text.erase(text.size() - suffix.size());
    }
}

std::vector<std::string> FXString::Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isCodePoint(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

}  // namespace

void FXString::AppendUtf8(std::string& out, char32_t c) {
    if (!isCodePoint(c)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string FXString::ToString(const std::wstring& text) {
    static_assert(sizeof(wchar_t) == 4, "a wide character holds one code point");
    std::string out;
    out.reserve(text.size());
    for (wchar_t w : text) AppendUtf8(out, static_cast<char32_t>(w));
    return out;
}

std::wstring FXString::ToWString(const std::string& text) { return utf8ToWide(text); }
