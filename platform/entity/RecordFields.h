#pragma once
// The fields of a content record kept in its property's stored value: each
// field as its length in decimal, a colon and its text, so that any text,
// separators included, reads back as it was written.

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace record_fields {

class Writer {
public:
    Writer& operator<<(const std::string& text) {
        m_text += std::to_string(text.size()) + ':' + text;
        return *this;
    }
    template <class T, class = std::enable_if_t<std::is_integral_v<T>>>
    Writer& operator<<(T number) {
        return *this << std::to_string(number);
    }
    template <class T, size_t N>
    Writer& operator<<(const std::array<T, N>& numbers) {
        for (const T& n : numbers) *this << n;
        return *this;
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// Reads the fields in the order they were written; a field that is missing
// or malformed leaves its target as it was, and so does every field after it.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    Reader& operator>>(std::string& text) {
        std::string_view field;
        if (next(field)) text = field;
        return *this;
    }
    // A view into the text read.
    Reader& operator>>(std::string_view& text) {
        next(text);
        return *this;
    }
    template <class T, class = std::enable_if_t<std::is_integral_v<T>>>
    Reader& operator>>(T& number) {
        std::string_view field;
        if (next(field) && !field.empty()) {
            const std::string text(field);
            char* end = nullptr;
            const long long value = std::strtoll(text.c_str(), &end, 10);
            if (*end == '\0') number = static_cast<T>(value);
        }
        return *this;
    }
    template <class T, size_t N>
    Reader& operator>>(std::array<T, N>& numbers) {
        for (T& n : numbers) *this >> n;
        return *this;
    }

private:
    bool next(std::string_view& field) {
        if (m_failed) return false;
        const size_t colon = m_text.find(':', m_at);
        // The digits end at the colon at the latest.
        char* end = nullptr;
        const unsigned long long length =
            colon == std::string_view::npos ? 0 : std::strtoull(m_text.data() + m_at, &end, 10);
        if (colon == std::string_view::npos || colon == m_at || end != m_text.data() + colon ||
            length > m_text.size() - colon - 1) {
            m_failed = true;
            return false;
        }
        field = m_text.substr(colon + 1, length);
        m_at = colon + 1 + length;
        return true;
    }

    std::string_view m_text;
    size_t m_at = 0;
    bool m_failed = false;
};

}  // namespace record_fields
