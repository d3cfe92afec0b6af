#pragma once
// A thin class around std::string; every operation acts on the wrapped text.

#include <string>

class bstring {
public:
    bstring() = default;
    bstring(const std::string& text) : m_text(text) {}
    bstring(const bstring& other) = default;
    virtual ~bstring() = default;

    bstring& operator=(const bstring& other) = default;
    bstring& operator=(const std::string& text) { return assign(text); }
    bstring& assign(const std::string& text) {
        m_text = text;
        return *this;
    }
    bstring& assign(const char* text, unsigned long count) {
        m_text.assign(text, count);
        return *this;
    }
    bstring& append(const std::string& text) {
        m_text.append(text);
        return *this;
    }
    bstring& append(const char* text, unsigned long count) {
        m_text.append(text, count);
        return *this;
    }

    int compare(const std::string& other) const { return m_text.compare(other); }
    int compare(const bstring& other) const { return m_text.compare(other.m_text); }
    bool operator==(const bstring& other) const { return m_text == other.m_text; }

    const char* c_str() const { return m_text.c_str(); }
    const char* data() const { return m_text.data(); }
    std::size_t length() const { return m_text.length(); }
    std::size_t size() const { return m_text.size(); }
    bool empty() const { return m_text.empty(); }
    bstring& clear() {
        m_text.clear();
        return *this;
    }

    std::string& str() { return m_text; }
    const std::string& str() const { return m_text; }

private:
    std::string m_text;
};
