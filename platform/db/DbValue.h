#pragma once
// A bound parameter or a read column value: NULL, 64-bit integer, real or text.

#include <cstdint>
#include <string>
#include <vector>

class DbValue {
public:
    enum Kind { Null, Integer, Real, Text };
    DbValue() = default;
    DbValue(int v) : m_kind(Integer), m_int(v) {}
    DbValue(unsigned v) : m_kind(Integer), m_int(v) {}
    DbValue(long v) : m_kind(Integer), m_int(v) {}
    DbValue(long long v) : m_kind(Integer), m_int(v) {}
    DbValue(unsigned long v) : m_kind(Integer), m_int(static_cast<int64_t>(v)) {}
    DbValue(double v) : m_kind(Real), m_real(v) {}
    DbValue(const char* v) : m_kind(v ? Text : Null), m_text(v ? v : "") {}
    DbValue(std::string v) : m_kind(Text), m_text(std::move(v)) {}

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Null; }
    // Integer value; a text is read as a number, NULL as 0.
    int64_t asInt64() const;
    double asReal() const;
    // Text value; a number is written out, NULL is "".
    std::string asText() const;
    // The text of a Text value, without a copy; null for any other kind.
    const std::string* text() const { return m_kind == Text ? &m_text : nullptr; }
    std::string* text() { return m_kind == Text ? &m_text : nullptr; }

private:
    Kind m_kind = Null;
    int64_t m_int = 0;
    double m_real = 0;
    std::string m_text;
};

using DbRow = std::vector<DbValue>;
