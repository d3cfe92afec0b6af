#include "platform/base/CYulString.h"

#include <cstring>

CYulString::CYulString(const char* text) {
    if (text) assign(text, std::strlen(text));
}

CYulString::CYulString(const std::string& text) { assign(text.c_str(), std::strlen(text.c_str())); }

CYulString::CYulString(const CYulString& other) {
    if (other.m_buffer.Ptr_const()) assign(other.c_str(), other.length());
}

CYulString& CYulString::operator=(const CYulString& other) {
    if (this == &other) return *this;
    if (other.m_buffer.Ptr_const()) {
        assign(other.c_str(), other.length());
    } else {
        m_buffer.Release();
    }
    return *this;
}

std::size_t CYulString::length() const { return std::strlen(c_str()); }

void CYulString::assign(const char* text, std::size_t length) {
    char* buffer = m_buffer.Allocate(length + 1);
    std::memcpy(buffer, text, length);
}

int CYulString::Safe_strcmp(const char* left, const char* right) {
    if (!left || !right) return (left ? 1 : 0) - (right ? 1 : 0);
    return std::strcmp(left, right);
}

CYulString& CYulString::Format(const CYulString& format, const std::vector<CYulString>& values) {
    std::string text;
    std::size_t next = 0;
    for (const char* p = format.c_str(); *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            if (next < values.size()) text += values[next++].c_str();
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            text += '%';
            ++p;
        } else {
            text += *p;
        }
    }
    assign(text.c_str(), text.size());
    return *this;
}
