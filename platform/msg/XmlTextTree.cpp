#include "platform/msg/XmlTextTree.h"

#include "platform/msg/XmlText.h"

#include <algorithm>
#include <cstring>

namespace {

enum : uint8_t { kSpace = 1, kSymbol = 2, kStartSymbol = 4, kAttributeStop = 8, kTextStop = 16 };

struct CharClasses {
    uint8_t of[256];
    constexpr CharClasses() : of() {
        of[uint8_t('\t')] = of[uint8_t('\n')] = of[uint8_t('\r')] = of[uint8_t(' ')] = kSpace;
        for (int c = 0; c < 256; ++c) {
            const bool start = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 128;
            if (start) of[c] = kSymbol | kStartSymbol;
            if ((c >= '0' && c <= '9') || c == '-' || c == '.') of[c] = kSymbol;
        }
        // Where a value's plain run ends: its end, or a character to convert.
        for (char c : {'\0', '"', '\'', '&', '\r', '\n', '\t'}) of[uint8_t(c)] |= kAttributeStop;
        for (char c : {'\0', '<', '&', '\r'}) of[uint8_t(c)] |= kTextStop;
    }
};
constexpr CharClasses kClasses;

bool isSpace(char c) { return kClasses.of[uint8_t(c)] & kSpace; }
bool isSymbol(char c) { return kClasses.of[uint8_t(c)] & kSymbol; }
bool isStartSymbol(char c) { return kClasses.of[uint8_t(c)] & kStartSymbol; }

// The first character of `s` in class `stop`, four at a time.
char* skipUntil(char* s, uint8_t stop) {
    for (;; s += 4) {
        if (kClasses.of[uint8_t(s[0])] & stop) return s;
        if (kClasses.of[uint8_t(s[1])] & stop) return s + 1;
        if (kClasses.of[uint8_t(s[2])] & stop) return s + 2;
        if (kClasses.of[uint8_t(s[3])] & stop) return s + 3;
    }
}

// The first character of `s` that is not a name's, four at a time.
char* skipSymbols(char* s) {
    for (;; s += 4) {
        if (!isSymbol(s[0])) return s;
        if (!isSymbol(s[1])) return s + 1;
        if (!isSymbol(s[2])) return s + 2;
        if (!isSymbol(s[3])) return s + 3;
    }
}

// Whether the `length` bytes at `a` and `b` are the same, compared eight at a
// time: both start inside the text or on its end, and eight NULs follow it.
bool sameBytes(const char* a, const char* b, uint32_t length) {
    uint64_t x, y;
    for (; length >= 8; a += 8, b += 8, length -= 8) {
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y) return false;
    }
    if (length == 0) return true;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    // Only the first `length` bytes count.
    const unsigned past = 64 - 8 * length;
    return (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? (x ^ y) << past : (x ^ y) >> past) == 0;
}

char* skipSpace(char* s) {
    while (isSpace(*s)) ++s;
    return s;
}

// Writes `code` in UTF-8 (bits above 21 dropped, as the lead byte takes them).
char* writeUtf8(char* out, uint32_t code) {
    auto put = [&out](uint32_t byte) { *out++ = static_cast<char>(static_cast<uint8_t>(byte)); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | (code >> 6));
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | (code >> 12));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | (code >> 18));
        put(0x80 | ((code >> 12) & 0x3F));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    }
    return out;
}

// Whether `s` spells `word`; `s` ends on the first character that differs.
bool spells(char*& s, const char* word) {
    for (; *word; ++word, ++s) {
        if (*s != *word) return false;
    }
    return true;
}

}  // namespace

bool XmlTextTree::parse(std::string_view text) {
    m_elements.clear();
    m_attributes.clear();
    m_open.clear();
    m_runCount = m_valueBytes = 0;
    if (text.empty()) return false;
    m_text.assign(text.data(), text.size());
    m_text.append(8, '\0');  // room for looking ahead
    // A kept tree keeps its room; a new one takes room for an element per 16
    // bytes (few texts hold more), so that a list seldom moves while it grows.
    m_elements.reserve(text.size() / 16 + 2);
    m_attributes.reserve(text.size() / 16 + 1);
    char* s = m_text.data();
    if (s[0] == '\xef' && s[1] == '\xbb' && s[2] == '\xbf') s += 3;
    m_elements.push_back(Element{nullptr, nullptr, 0, 0, 0, 0, 0, -1, -1, 1, 0, false});
    m_open.push_back(Open{kDocument, -1, -1});
    return document(s) && m_elements.size() > 1;
}

inline char* XmlTextTree::push(char* name) {
    const int index = static_cast<int>(m_elements.size());
    Open& up = m_open.back();
    Element& parent = m_elements[up.element];
    parent.hasChild = true;
    // A name that continues a run is read by comparing it with the one before.
    bool continuesRun = false;
    uint32_t length;
    if (up.lastChild >= 0) {
        Element& previous = m_elements[up.lastChild];
        previous.nextSibling = index;
        length = previous.nameLength;
        continuesRun = sameBytes(previous.name, name, length) && !isSymbol(name[length]);
    } else {
        parent.firstChild = index;
    }
    if (continuesRun) {
        ++m_elements[up.runStart].runLength;
    } else {
        length = static_cast<uint32_t>(skipSymbols(name) - name);
        up.runStart = index;
        ++parent.runCount;
        ++m_runCount;
    }
    up.lastChild = index;
    // Written field by field in place: a whole value built aside and copied in
    // costs more than the rest of the push.
    Element& e = m_elements.emplace_back();
    e.name = name;
    e.nameLength = length;
    e.firstAttribute = static_cast<uint32_t>(m_attributes.size());
    e.firstChild = -1;
    e.nextSibling = -1;
    e.runLength = continuesRun ? 0 : 1;
    Open& open = m_open.emplace_back();
    open.element = index;
    open.lastChild = -1;
    return name + length;
}

void XmlTextTree::addText(int cursor, const char* value, uint32_t length, bool isCdata) {
    Element& e = m_elements[cursor];
    // A text that comes first is kept on the element, any other as a node of its own.
    if (isCdata || e.hasChild || e.value) e.hasChild = true;
    if (!e.value) {
        e.value = value;
        e.valueLength = length;
    }
}

bool XmlTextTree::document(char* s) {
    bool afterOpen = false;  // just past a '<'
    while (afterOpen || *s) {
        if (afterOpen || *s == '<') {
            if (!afterOpen) ++s;
            afterOpen = false;
            if (isStartSymbol(*s)) {
                s = push(s);
                const char ch = *s;
                *s++ = 0;
                if (ch == '>') continue;
                if (isSpace(ch)) {
                    if (!attributeList(s)) return false;
                } else if (ch == '/') {
                    if (*s++ != '>') return false;
                    m_open.pop_back();
                } else {
                    return false;
                }
            } else if (*s == '/') {
                ++s;
                const Element& open = m_elements[cursor()];
                if (!open.name || !sameBytes(s, open.name, open.nameLength) || isSymbol(s[open.nameLength]))
                    return false;
                s += open.nameLength;
                m_open.pop_back();
                s = skipSpace(s);
                if (*s++ != '>') return false;
            } else if (*s == '?') {
                if (!(s = instruction(s))) return false;
            } else if (*s == '!') {
                if (!(s = exclamation(s, cursor()))) return false;
            } else {
                return false;
            }
        } else {
            char* mark = s;
            s = skipSpace(s);
            // Only space: kept when it is all an element holds.
            if ((*s == '<' || !*s) && (s[0] != '<' || s[1] != '/' || m_elements[cursor()].hasChild)) continue;
            s = mark;
            if (cursor() != kDocument) {
                char* value = s;
                uint32_t length;
                s = text(s, length);
                addText(cursor(), value, length, false);
                if (!*s) break;
            } else {
                while (*s && *s != '<') ++s;  // text outside the root is dropped
                if (!*s) break;
                ++s;
            }
            afterOpen = true;
        }
    }
    return m_open.size() == 1;
}

inline bool XmlTextTree::attributeList(char*& s) {
    uint32_t count = 0, bytes = 0;  // stored once at the end, on the element pushed last
    for (;;) {
        s = skipSpace(s);
        if (isStartSymbol(*s)) {
            const char* name = s;
            s = skipSymbols(s);
            const auto nameLength = static_cast<uint32_t>(s - name);
            char ch = *s;
            *s++ = 0;
            if (isSpace(ch)) {
                s = skipSpace(s);
                ch = *s++;
            }
            if (ch != '=') return false;
            s = skipSpace(s);
            if (*s != '"' && *s != '\'') return false;
            const char quote = *s++;
            const char* value = s;
            uint32_t valueLength;
            if (!(s = attributeValue(s, quote, valueLength)) || isStartSymbol(*s)) return false;
            Attribute& a = m_attributes.emplace_back();
            a.name = name;
            a.value = value;
            a.nameLength = nameLength;
            a.valueLength = valueLength;
            ++count;
            bytes += valueLength + 1;
        } else {
            m_elements.back().attributeCount = count;
            m_elements.back().valueBytes = bytes;
            m_valueBytes += bytes;
            if (*s != '/') return *s++ == '>';
            if (*++s != '>') return false;
            ++s;
            m_open.pop_back();
            return true;
        }
    }
}

// "<?...?>": declarations and processing instructions are checked and dropped.
char* XmlTextTree::instruction(char* s) {
    ++s;
    if (!isStartSymbol(*s)) return nullptr;
    while (isSymbol(*s)) ++s;
    if (!*s) return nullptr;
    while (*s && !(s[0] == '?' && s[1] == '>')) ++s;
    return *s ? s + 2 : nullptr;
}

char* XmlTextTree::exclamation(char* s, int cursor) {
    ++s;
    if (*s == '-') {  // a comment, dropped
        if (*++s != '-') return nullptr;
        ++s;
        while (*s && !(s[0] == '-' && s[1] == '-' && s[2] == '>')) ++s;
        return *s ? s + 3 : nullptr;
    }
    if (*s == '[') {
        ++s;
        if (!spells(s, "CDATA[")) return nullptr;
        char* value = s;
        char* out = s;
        for (;;) {
            if (*s == '\r') {
                *out++ = '\n';
                if (*++s == '\n') ++s;
            } else if (s[0] == ']' && s[1] == ']' && s[2] == '>') {
                *out = 0;
                s += 3;
                break;
            } else if (*s == 0) {
                return nullptr;
            } else {
                *out++ = *s++;
            }
        }
        addText(cursor, value, static_cast<uint32_t>(out - value), true);
        return s;
    }
    if (s[0] == 'D' && s[1] == 'O' && s[2] == 'C' && s[3] == 'T' && s[4] == 'Y' && s[5] == 'P' && s[6] == 'E') {
        if (cursor != kDocument) return nullptr;
        if (!(s = doctypeGroup(s - 2))) return nullptr;
        if (*s) *s++ = 0;
        return s;
    }
    return nullptr;
}

char* XmlTextTree::doctypeGroup(char* s) {
    size_t depth = 0;
    s += 2;
    while (*s) {
        if (s[0] == '<' && s[1] == '!' && s[2] != '-') {
            if (s[2] == '[') {
                if (!(s = doctypeIgnore(s))) return nullptr;
            } else {
                s += 2;
                ++depth;
            }
        } else if (s[0] == '<' || s[0] == '"' || s[0] == '\'') {
            if (!(s = doctypePrimitive(s))) return nullptr;
        } else if (*s == '>') {
            if (depth == 0) return s;
            --depth;
            ++s;
        } else {
            ++s;
        }
    }
    return nullptr;
}

char* XmlTextTree::doctypeIgnore(char* s) {
    size_t depth = 0;
    s += 3;
    while (*s) {
        if (s[0] == '<' && s[1] == '!' && s[2] == '[') {
            s += 3;
            ++depth;
        } else if (s[0] == ']' && s[1] == ']' && s[2] == '>') {
            s += 3;
            if (depth == 0) return s;
            --depth;
        } else {
            ++s;
        }
    }
    return nullptr;
}

char* XmlTextTree::doctypePrimitive(char* s) {
    if (*s == '"' || *s == '\'') {
        const char quote = *s++;
        while (*s && *s != quote) ++s;
        return *s ? s + 1 : nullptr;
    }
    if (s[0] == '<' && s[1] == '?') {
        s += 2;
        while (*s && !(s[0] == '?' && s[1] == '>')) ++s;
        return *s ? s + 2 : nullptr;
    }
    if (s[0] == '<' && s[1] == '!' && s[2] == '-' && s[3] == '-') {
        s += 4;
        while (*s && !(s[0] == '-' && s[1] == '-' && s[2] == '>')) ++s;
        return *s ? s + 3 : nullptr;
    }
    return nullptr;
}

// An element's text up to the next '<', converted in place; returns the
// position after that '<', or the end.
char* XmlTextTree::text(char* s, uint32_t& length) {
    // The plain run stays where it is; converting starts at the first reference or line end.
    const char* value = s;
    s = skipUntil(s, kTextStop);
    if (*s == '<' || *s == 0) {  // most texts have nothing to convert
        const char c = *s;
        *s = 0;
        length = static_cast<uint32_t>(s - value);
        return c ? s + 1 : s;
    }
    return convertedText(value, s, length);
}

// The rest of a text from `s`, its first character to convert.
char* XmlTextTree::convertedText(const char* value, char* s, uint32_t& length) {
    char* out = s;
    for (;;) {
        const char c = *s;
        if (c == '<' || c == 0) {
            *out = 0;
            // A NUL that a reference wrote stays in the text, for its reader to refuse.
            length = static_cast<uint32_t>(out - value);
            return c ? s + 1 : s;
        }
        if (c == '\r') {
            *out++ = '\n';
            if (*++s == '\n') ++s;
        } else if (c == '&') {
            s = reference(s, out);
        } else {
            *out++ = *s++;
        }
    }
}

// A quoted value up to `quote`, converted in place (tab, CR, LF and CR LF
// read as one space); the position after the quote, or null.
char* XmlTextTree::attributeValue(char* s, char quote, uint32_t& length) {
    // The plain run stays where it is; converting starts at the first reference or white space.
    const char* value = s;
    s = skipUntil(s, kAttributeStop);
    if (*s == quote) {  // most values have nothing to convert
        *s = 0;
        length = static_cast<uint32_t>(s - value);
        return s + 1;
    }
    return convertedValue(value, s, quote, length);
}

// The rest of a quoted value from `s`, its first character to convert.
char* XmlTextTree::convertedValue(const char* value, char* s, char quote, uint32_t& length) {
    char* out = s;
    for (;;) {
        const char c = *s;
        if (c == quote) {
            *out = 0;
            // A NUL that a reference wrote stays in the value, for its reader to refuse.
            length = static_cast<uint32_t>(out - value);
            return s + 1;
        }
        if (c == 0) return nullptr;
        if (c == '\r') {
            *out++ = ' ';
            if (*++s == '\n') ++s;
        } else if (c == '\n' || c == '\t') {
            *out++ = ' ';
            ++s;
        } else if (c == '&') {
            s = reference(s, out);
        } else {
            *out++ = *s++;
        }
    }
}

// The reference at `s` ('&'): written converted, or as it stands up to the
// first character that ends it unrecognised. The position to read on from.
char* XmlTextTree::reference(char* s, char*& out) {
    char* e = s + 1;
    const auto asItStands = [&] {
        while (s != e) *out++ = *s++;
        return e;
    };
    const auto replaced = [&](char c) {
        *out++ = c;
        return e;
    };
    switch (*e) {
    case '#': {
        // A number past Unicode stays one, however long: written, it is no UTF-8.
        const xml_text::Reference named = xml_text::referenceAt(e);
        e = s + (named.stop - s);
        if (!named.complete) return asItStands();
        out = writeUtf8(out, named.code);
        return e + 1;
    }
    case 'a':
        ++e;
        if (*e == 'm') {
            ++e;
            if (spells(e, "p;")) return replaced('&');
        } else if (*e == 'p') {
            ++e;
            if (spells(e, "os;")) return replaced('\'');
        }
        return asItStands();
    case 'g': ++e; return spells(e, "t;") ? replaced('>') : asItStands();
    case 'l': ++e; return spells(e, "t;") ? replaced('<') : asItStands();
    case 'q': ++e; return spells(e, "uot;") ? replaced('"') : asItStands();
    default: return asItStands();
    }
}
