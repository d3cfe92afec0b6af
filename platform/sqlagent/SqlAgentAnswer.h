#pragma once
// A reader of a SQL Server agent's answer (the bytes after its status) that
// never reads past its end: numbers big-endian, texts as a 32-bit length and
// the bytes.

#include <cstddef>
#include <cstdint>
#include <string>

class AnswerReader {
public:
    explicit AnswerReader(const std::string& bytes) : m_bytes(bytes) {}
    bool number(uint64_t& value, int width) {
        if (m_bytes.size() - m_at < static_cast<size_t>(width)) return false;
        value = 0;
        for (int i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(m_bytes[m_at++]);
        return true;
    }
    bool text(std::string& value) {
        uint64_t length = 0;
        if (!number(length, 4) || m_bytes.size() - m_at < length) return false;
        value.assign(m_bytes, m_at, length);
        m_at += length;
        return true;
    }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    const std::string& m_bytes;
    size_t m_at = 0;
};
