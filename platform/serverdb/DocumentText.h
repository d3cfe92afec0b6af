#pragma once
// The text of an XML document written as its rows are read, element by
// element, exactly as pugixml saves the same document raw and without a
// declaration through savedXml() (platform/msg/XmlText.h): an element
// without children closes as "/>", attribute values escape '&', '<', '"',
// tab, line feed and carriage return ("&#NN;"), are written as XML 1.0 holds
// them (U+FFFD for another control character, U+FFFE, U+FFFF and bytes that
// are not UTF-8) and end at a NUL. For bodies that answer one document of a
// row per entry. The text grows in one block that the allocator can extend
// in place (a large one is remapped, not copied) and is copied once, into the
// answer's value.

#include "platform/db/DbConnection.h"

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class DocumentText {
public:
    DocumentText() = default;
    ~DocumentText();
    DocumentText(const DocumentText&) = delete;
    DocumentText& operator=(const DocumentText&) = delete;

    // Opens `element` (a name that lives as long as the text) inside the one open last.
    void open(std::string_view element) {
        char* at = room(element.size() + 2);
        if (m_inStartTag) *at++ = '>';
        *at++ = '<';
        m_end = put(at, element);
        m_open.push_back(element);
        m_inStartTag = true;
    }
    void attribute(std::string_view name, std::string_view value);
    void attribute(std::string_view name, long long value) {
        char* at = startValue(name, kLongestNumber + 1);
        at = std::to_chars(at, at + kLongestNumber, value).ptr;
        *at++ = '"';
        m_end = at;
    }
    // Column `column` of `row` as the row's value reads as text (NULL as "").
    void attribute(std::string_view name, const DbResult& row, int column);
    // The columns of `row` as attributes named in order (as many as both have).
    void attributes(const std::vector<const char*>& names, const DbResult& row);
    // An element without children of `row`'s columns as attributes named in order.
    void element(std::string_view element, const std::vector<const char*>& names, const DbResult& row);
    // Ends the element opened last.
    void close() {
        const std::string_view element = m_open.back();
        m_open.pop_back();
        char* at = room(element.size() + 3);
        if (m_inStartTag) {
            *at++ = '/';
            m_inStartTag = false;
        } else {
            *at++ = '<';
            *at++ = '/';
            at = put(at, element);
        }
        *at++ = '>';
        m_end = at;
    }
    // The whole text, once every element is closed, as the one row of `rows`
    // (with room in front of it for a declaration).
    void answerAs(std::vector<DbRow>& rows);

private:
    static constexpr size_t kLongestNumber = 20;

    static char* put(char* at, std::string_view text) {
        std::memcpy(at, text.data(), text.size());
        return at + text.size();
    }
    // Room for `most` more bytes after the text written; where they start.
    char* room(size_t most) { return static_cast<size_t>(m_last - m_end) >= most ? m_end : grow(most); }
    char* grow(size_t most);
    // ` name="`, with room for `most` more bytes after it.
    char* startValue(std::string_view name, size_t most) {
        char* at = room(name.size() + 3 + most);
        *at++ = ' ';
        at = put(at, name);
        *at++ = '=';
        *at++ = '"';
        return at;
    }

    char* m_start = nullptr;  // the text written, up to m_end, then room up to m_last
    char* m_end = nullptr;
    char* m_last = nullptr;
    std::vector<std::string_view> m_open;
    bool m_inStartTag = false;
};
