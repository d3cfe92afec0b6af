#pragma once
// XML written straight into a text, element by element, as pugixml saves a
// document raw and without a declaration: attribute values in double quotes
// with & < " and the control characters escaped (&#NN;), a value ending at
// its first NUL, an element without children closed as <name/>. A body that
// answers a document writes it so, each entry as its row is read, with no
// document between.
//
//   XmlTextWriter xml;
//   xml.open("List");
//   xml.open("Item").attribute("id", 5).attribute("name", name).close("Item");
//   xml.close("List");
//   std::string text = xml.text();

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

class XmlTextWriter {
public:
    XmlTextWriter() = default;
    ~XmlTextWriter() { std::free(m_start); }
    XmlTextWriter(const XmlTextWriter&) = delete;
    XmlTextWriter& operator=(const XmlTextWriter&) = delete;

    // Starts element `name` inside the one open.
    XmlTextWriter& open(std::string_view name) {
        char* p = room(name.size() + 2);
        if (m_startTagOpen) *p++ = '>';
        *p++ = '<';
        m_cursor = put(p, name);
        m_startTagOpen = true;
        return *this;
    }
    // An attribute of the element just opened, before its children.
    XmlTextWriter& attribute(std::string_view name, long long value) {
        char* p = startValue(name, kLongestNumber + 1);
        p = std::to_chars(p, p + kLongestNumber, value).ptr;
        *p++ = '"';
        m_cursor = p;
        return *this;
    }
    XmlTextWriter& attribute(std::string_view name, std::string_view value) {
        char* p = startValue(name, value.size() * kLongestEscape + 1);
        p = escaped(p, value);
        *p++ = '"';
        m_cursor = p;
        return *this;
    }
    // Ends the element `name`, the innermost one open.
    XmlTextWriter& close(std::string_view name) {
        char* p = room(name.size() + 3);
        if (m_startTagOpen) {
            *p++ = '/';
            *p++ = '>';
            m_startTagOpen = false;
        } else {
            *p++ = '<';
            *p++ = '/';
            p = put(p, name);
            *p++ = '>';
        }
        m_cursor = p;
        return *this;
    }

    // The text written.
    std::string text() const { return std::string(m_start, m_cursor); }

private:
    static constexpr size_t kLongestNumber = 20, kLongestEscape = 6;

    static char* put(char* p, std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        return p + text.size();
    }
    // At least `most` bytes of room at the cursor.
    char* room(size_t most) {
        if (static_cast<size_t>(m_end - m_cursor) < most) grow(most);
        return m_cursor;
    }
    // ` name="`, with room for `most` more bytes after it.
    char* startValue(std::string_view name, size_t most) {
        char* p = room(name.size() + 3 + most);
        *p++ = ' ';
        p = put(p, name);
        *p++ = '=';
        *p++ = '"';
        return p;
    }
    void grow(size_t most);
    static char* escaped(char* p, std::string_view value);

    char* m_start = nullptr;
    char* m_cursor = nullptr;
    char* m_end = nullptr;
    bool m_startTagOpen = false;  // the last element opened has no children yet
};
