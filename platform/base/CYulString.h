#pragma once
// The network library's string class: a NUL-terminated text in an owned buffer
// that may be absent.

#include "platform/base/CAutoMemory.h"

#include <string>
#include <vector>

class CYulString {
public:
    CYulString() = default;
    CYulString(const char* text);
    CYulString(const std::string& text);
    CYulString(const CYulString& other);
    CYulString& operator=(const CYulString& other);
    CYulString(CYulString&&) noexcept = default;
    CYulString& operator=(CYulString&&) noexcept = default;

    // The text, or the empty text when there is no buffer; never null.
    const char* c_str() const {
        const char* text = m_buffer.Ptr_const();
        return text ? text : "";
    }
    operator const char*() const { return c_str(); }
    std::size_t length() const;

    bool operator==(const CYulString& other) const { return Safe_strcmp(c_str(), other.c_str()) == 0; }

    // strcmp that orders a null text before every other text.
    static int Safe_strcmp(const char* left, const char* right);

    // Replaces the text with `format` in which each "%s" takes the next value
    // (none left: the empty text) and "%%" gives one percent sign. The values
    // are never read as formats themselves.
    CYulString& Format(const CYulString& format, const std::vector<CYulString>& values);
    CYulString& Format(const CYulString& format, const CYulString& value) {
        return Format(format, std::vector<CYulString>{value});
    }

private:
    void assign(const char* text, std::size_t length);

    CAutoMemory<char> m_buffer;
};
