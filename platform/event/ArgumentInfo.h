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

    ArgumentInfo& operator<<(const char* text) { return add(text, kText); }
    ArgumentInfo& operator<<(const std::string& text) { return add(text.c_str(), kText); }
    ArgumentInfo& operator<<(const wchar_t* text) { return add(text, kWideText); }
    ArgumentInfo& operator<<(int value) { return addNumber<int32_t>(value, kInt); }
    ArgumentInfo& operator<<(unsigned int value) { return addNumber<uint32_t>(value, kUInt); }
    ArgumentInfo& operator<<(unsigned short value) { return addNumber<uint16_t>(value, kUShort); }
    ArgumentInfo& operator<<(long value) { return addNumber<int64_t>(value, kLong); }
    ArgumentInfo& operator<<(long long value) { return addNumber<int64_t>(value, kLong); }
    ArgumentInfo& operator<<(unsigned long value) { return addNumber<uint64_t>(value, kULong); }
    ArgumentInfo& operator<<(const ArgumentInfo* list) {
        AppendArguments(list);
        return *this;
    }

private:
    ArgumentInfo& add(const void* data, int typeCode) {
        addArgument(data, typeCode);
        return *this;
    }
    template <typename Wire>
    ArgumentInfo& addNumber(Wire value, int typeCode) {
        unsigned char bytes[sizeof(Wire)];
        for (size_t i = 0; i < sizeof(Wire); ++i)
            bytes[i] = static_cast<unsigned char>(static_cast<uint64_t>(value) >> (8 * i));
        return add(bytes, typeCode);
    }

    std::vector<EvArgument> m_arguments;
};
