#pragma once
// Cuts one text at every occurrence of one delimiter character.

#include <string>
#include <vector>

// True at the n-th delimiter of a search (every character when n is 0).
class NthDelimiter {
public:
    NthDelimiter(int n, char delimiter) : m_n(n), m_delimiter(delimiter) {}

    bool operator()(char c) {
        if (m_n == 0) return true;
        if (c != m_delimiter) return false;
        return ++m_seen == m_n;
    }

private:
    int m_seen = 0;
    int m_n;
    char m_delimiter;
};

class StringParser {
public:
    StringParser(const std::string& text, char delimiter) : m_text(text), m_delimiter(delimiter) {}
    virtual ~StringParser() { m_items.clear(); }

    // Appends the items of the text (empty items kept, none for an empty text),
    // then empty items until this call added `minimumCount`; returns all items.
    std::vector<std::string>& getComponents(int minimumCount);

private:
    std::vector<std::string> m_items;
    std::string m_text;
    char m_delimiter;
};
