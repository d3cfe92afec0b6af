#pragma once
// A well-formedness check and a flat tree of an XML text, read in place from
// a copy up to its first NUL: elements with their attributes and first
// text, no other nodes.
// Accepts and converts what pugixml's default parse does (escapes, line
// ends, attribute whitespace), with a first text kept on its element. A
// value keeps whatever character a reference names, a NUL too; a number
// past Unicode is written as bytes that are no UTF-8, for the reader of the
// value to refuse.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class XmlTextTree {
public:
    struct Attribute {
        const char* name;
        const char* value;
        uint32_t nameLength;
        uint32_t valueLength;
    };
    struct Element {
        const char* name;   // null for the document
        const char* value;  // the first text or CDATA inside, or null
        uint32_t nameLength;
        uint32_t valueLength;
        uint32_t firstAttribute;
        uint32_t attributeCount;
        uint32_t valueBytes;  // of its attributes' values, a NUL each
        int firstChild;       // elements only, -1 for none
        int nextSibling;
        // Sibling elements of one name in a row are a run: its length is kept
        // on its first element (0 on the others), the number of runs on their
        // parent.
        uint32_t runLength;
        uint32_t runCount;
        bool hasChild;  // an element, text or CDATA inside
    };
    static constexpr int kDocument = 0;

    // False when the text is not well-formed or holds no element.
    bool parse(std::string_view text);

    const Element& element(int index) const { return m_elements[index]; }
    const Attribute* attributes(const Element& e) const { return m_attributes.data() + e.firstAttribute; }
    // The first attribute named `name` followed by `suffix`, or null.
    const Attribute* attribute(const Element& e, std::string_view name, std::string_view suffix = {}) const {
        const Attribute* a = attributes(e);
        for (uint32_t i = 0; i < e.attributeCount; ++i) {
            if (a[i].nameLength == name.size() + suffix.size() &&
                std::memcmp(a[i].name, name.data(), name.size()) == 0 &&
                (suffix.empty() || std::memcmp(a[i].name + name.size(), suffix.data(), suffix.size()) == 0))
                return &a[i];
        }
        return nullptr;
    }
    static std::string_view valueOf(const Attribute& a) { return std::string_view(a.value, a.valueLength); }
    static std::string_view valueOf(const Element& e) {
        return e.value ? std::string_view(e.value, e.valueLength) : std::string_view();
    }
    size_t capacity() const { return m_text.capacity(); }
    // Of the whole tree: the elements (the document's node included), their
    // attributes, their runs and the bytes of attribute values with a NUL each.
    size_t elementCount() const { return m_elements.size(); }
    size_t attributeCount() const { return m_attributes.size(); }
    size_t runCount() const { return m_runCount; }
    size_t valueBytes() const { return m_valueBytes; }

private:
    // An element being read: where its next child links and whose run it may continue.
    struct Open {
        int element;
        int lastChild;
        int runStart;
    };

    bool document(char* s);
    // Inlined into document(), its one caller, as push() is: the text's
    // cursor stays in a register.
    __attribute__((always_inline)) bool attributeList(char*& s);
    char* instruction(char* s);
    char* exclamation(char* s, int cursor);
    char* doctypeGroup(char* s);
    char* doctypeIgnore(char* s);
    char* doctypePrimitive(char* s);
    char* text(char* s, uint32_t& length);
    __attribute__((noinline)) static char* convertedText(const char* value, char* s, uint32_t& length);
    char* attributeValue(char* s, char quote, uint32_t& length);
    __attribute__((noinline)) static char* convertedValue(const char* value, char* s, char quote, uint32_t& length);
    static char* reference(char* s, char*& out);
    // Adds the element whose name starts at `name`; the end of the name.
    __attribute__((always_inline)) char* push(char* name);
    int cursor() const { return m_open.back().element; }
    void addText(int cursor, const char* value, uint32_t length, bool isCdata);

    std::string m_text;
    std::vector<Element> m_elements;
    std::vector<Attribute> m_attributes;
    std::vector<Open> m_open;  // the document and the elements not yet closed
    size_t m_runCount = 0;
    size_t m_valueBytes = 0;
};
