#pragma once
// The fixed records of the SQL Server pages: zero-filled, numbers in host
// byte order at their offsets, texts cut to their field with their NUL.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class SqlPageRecord {
public:
    explicit SqlPageRecord(size_t size) : m_bytes(size, '\0') {}

    SqlPageRecord& number(size_t offset, uint32_t value) {
        std::memcpy(m_bytes.data() + offset, &value, sizeof value);
        return *this;
    }
    // The text in a field of `width` bytes: at most width - 1 characters and its NUL.
    SqlPageRecord& text(size_t offset, size_t width, const std::string& value) {
        std::memcpy(m_bytes.data() + offset, value.data(), std::min(value.size(), width - 1));
        return *this;
    }
    const char* data() const { return m_bytes.data(); }
    size_t size() const { return m_bytes.size(); }

private:
    std::vector<char> m_bytes;
};
