#pragma once
// A list of typed message arguments. Numbers are kept as their little-endian
// bytes, texts as their characters; each renders to text for a message place.

#include <cstdint>
#include <string>
#include <vector>

struct EvArgument {
    int typeCode;
    std::string data;
};

class ArgumentInfo {
public:
    enum TypeCode {
        kUShort = 4,
        kInt = 5,
        kUInt = 6,
        kLong = 9,
        kULong = 10,
        kText = 11,
        kWideText = 12,
    };

    // Appends one argument: `data` points at the value (a NUL-terminated text
    // for kText and kWideText, the little-endian bytes of a number otherwise).
    void addArgument(const void* data, int typeCode);
    void AppendArguments(const ArgumentInfo* other);
    void Clear() { m_arguments.clear(); }

    size_t count() const { return m_arguments.size(); }
    const std::vector<EvArgument>& arguments() const { return m_arguments; }

    // The argument as text: texts as UTF-8, numbers in decimal.
    std::string text(size_t index) const;
    // A number argument as a signed or unsigned 64-bit value; texts give 0.
    bool isNumber(size_t index) const;
    int64_t signedValue(size_t index) const;
    uint64_t unsignedValue(size_t index) const;

    ArgumentInfo& operator<<(const char* text);
    ArgumentInfo& operator<<(const std::string& text) { return *this << text.c_str(); }
    ArgumentInfo& operator<<(const wchar_t* text);
    ArgumentInfo& operator<<(int value);
    ArgumentInfo& operator<<(unsigned int value);
    ArgumentInfo& operator<<(unsigned short value);
    ArgumentInfo& operator<<(long value);
    ArgumentInfo& operator<<(long long value);
    ArgumentInfo& operator<<(unsigned long value);
    ArgumentInfo& operator<<(const ArgumentInfo* list);

private:
    std::vector<EvArgument> m_arguments;
};
