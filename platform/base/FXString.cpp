#include "platform/base/FXString.h"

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
