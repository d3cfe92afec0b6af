#pragma once
// Static text helpers of the base library.

#include <string>

class FXString {
public:
    static int CompareNoCase(const std::string& left, const std::string& right);
    static int CompareNoCase(const char* left, const char* right);
    static bool Matches(const std::string& left, const std::string& right) { return left == right; }
    static int Compare(const std::wstring& left, const std::wstring& right);
    static std::string ToString(const std::string& text) { return text; }

    // Removes every trailing occurrence of `suffix` from `text`.
    static void RemoveRight(std::string& text, const std::string& suffix);
};
