#pragma once
// Static text helpers of the base library.

#include <string>
#include <vector>

class FXString {
public:
    static int CompareNoCase(const std::string& left, const std::string& right);
    static int CompareNoCase(const char* left, const char* right);
    static bool Matches(const std::string& left, const std::string& right) { return left == right; }
    static int Compare(const std::wstring& left, const std::wstring& right);
    static std::string ToString(const std::string& text) { return text; }
    // A wide text (one code point per wchar_t) as UTF-8; a value that is no
    // code point becomes U+FFFD.
    static std::string ToString(const std::wstring& text);
    // Appends one code point as UTF-8 (U+FFFD for a value that is none).
    static void AppendUtf8(std::string& out, char32_t codePoint);
    // UTF-8 as a wide text; a byte that starts no valid sequence becomes U+FFFD.
    static std::wstring ToWString(const std::string& text);

    // Removes every trailing occurrence of `suffix` from `text`.
    static void RemoveRight(std::string& text, const std::string& suffix);
    // The parts of `text` between the separators, empty ones included; none
    // for an empty text.
    static std::vector<std::string> Split(const std::string& text, char separator);
};
