#pragma once
// Texts as XML 1.0 holds them, for every writer of XML text (the message
// encoder, documents written as their rows are read, documents saved by
// pugixml): a character XML 1.0 does not allow (NUL and the other control
// characters but tab, line feed and carriage return; U+FFFE, U+FFFF) and each
// longest start of a UTF-8 character that does not go on as one (`\xC3(`
// gives U+FFFD and `(`, a surrogate's three bytes three U+FFFD) is written
// as U+FFFD; every other character as it is.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace xml_text {

inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Whether XML holds the ASCII character `c`: no control character but tab,
// line feed and carriage return.
inline bool holdsAscii(unsigned char c) { return c >= 0x20 || c == '\t' || c == '\n' || c == '\r'; }

// Whether the bytes of a word are ASCII, and with `kXmlChars` none a control character.
template <bool kXmlChars, class Word>
inline bool plainAscii(Word bytes) {
    constexpr Word kOnes = Word(~Word(0)) / 0xFF;  // 0x01 in every byte
    // A byte below 0x20 borrows when 0x20 is taken from it: its top bit is set.
    return ((kXmlChars ? bytes | (bytes - 0x20 * kOnes) : bytes) & (0x80 * kOnes)) == 0;
}

// The length (2 to 4) of the well-formed UTF-8 character at `p`, a byte past
// ASCII, before `end`: no stray or missing continuation byte, no overlong
// form, no surrogate, nothing past U+10FFFF. Else 0, and `bad` holds the
// length of the longest start of one that the bytes hold (at least 1).
inline int sequenceAt(const unsigned char* p, const unsigned char* end, int& bad) {
    const unsigned char lead = *p;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    int continuations;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        bad = 1;
        return 0;
    }
    for (int i = 1; i <= continuations; ++i, low = 0x80, high = 0xBF) {
        if (end - p <= i || p[i] < low || p[i] > high) {
            bad = i;
            return 0;
        }
    }
    return continuations + 1;
}

// Whether the character of `length` bytes at `p` is U+FFFE or U+FFFF, which XML does not hold.
inline bool isFffeOrFfff(const unsigned char* p, int length) {
    return length == 3 && p[0] == 0xEF && p[1] == 0xBF && p[2] >= 0xBE;
}

// Whether XML 1.0 holds the character of code point `code`.
inline bool holdsCode(uint32_t code) {
    return code >= 0x20 ? code <= 0xD7FF || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF)
                        : holdsAscii(static_cast<unsigned char>(code));
}

inline constexpr uint32_t kPastUnicode = 0x110000;

// A character reference as pugixml reads one, from the '#' at `p` of its
// "&#" (the text goes on to a NUL): decimal digits, or 'x' and hex digits,
// then ';'. `stop` is where the reading stopped: the ';' of a reference
// (`complete`, `code` its number, kPastUnicode for any past U+10FFFF however
// long), else the character that ends it early, which leaves it as text.
struct Reference {
    uint32_t code;
    const char* stop;
    bool complete;
};
inline Reference referenceAt(const char* p) {
    const bool hex = p[1] == 'x';
    const char* e = p + (hex ? 2 : 1);
    if (*e == ';') return {0, e, false};
    uint32_t code = 0;
    for (;; ++e) {
        const char ch = *e;
        if (static_cast<unsigned>(ch - '0') <= 9)
            code = std::min((hex ? 16 : 10) * code + (ch - '0'), kPastUnicode);
        else if (hex && static_cast<unsigned>((ch | ' ') - 'a') <= 5)
            code = std::min(16 * code + ((ch | ' ') - 'a' + 10), kPastUnicode);
        else
            return {code, e, ch == ';'};
    }
}

// Whether the bytes from `p` to `end` are well-formed UTF-8 (sequenceAt()),
// and with `kXmlChars` characters XML holds (holdsAscii(), no U+FFFE or U+FFFF).
template <bool kXmlChars>
__attribute__((noinline)) static bool wellFormed(const unsigned char* p, const unsigned char* end) {
    while (p != end) {
        // Eight characters at a time while they are plain ASCII.
        uint64_t eight;
        if (end - p >= 8 && (std::memcpy(&eight, p, 8), plainAscii<kXmlChars>(eight))) {
            p += 8;
        } else if (*p < 0x80) {
            if (kXmlChars && !holdsAscii(*p)) return false;
            ++p;
        } else {
            int bad = 1;
            const int length = sequenceAt(p, end, bad);
            if (length == 0 || (kXmlChars && isFffeOrFfff(p, length))) return false;
            p += length;
        }
    }
    return true;
}

// The same of a text; a short plain one of 4 to 16 bytes, as most are, is
// told without a call, in two words that may overlap.
template <bool kXmlChars>
__attribute__((always_inline)) inline bool wellFormed(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    const auto twoWords = [p, end](auto word) {
        decltype(word) first, last;
        std::memcpy(&first, p, sizeof word);
        std::memcpy(&last, end - sizeof word, sizeof word);
        return plainAscii<kXmlChars>(first) && plainAscii<kXmlChars>(last);
    };
    if (text.size() >= 8 && text.size() <= 16) {
        if (twoWords(uint64_t())) return true;
    } else if (text.size() >= 4 && text.size() < 8) {
        if (twoWords(uint32_t())) return true;
    }
    return wellFormed<kXmlChars>(p, end);
}

}  // namespace xml_text

// Whether a text is well-formed UTF-8.
__attribute__((always_inline)) inline bool isUtf8Text(std::string_view text) {
    return xml_text::wellFormed<false>(text);
}
// Whether a text is well-formed UTF-8 of characters XML holds: written as it is.
__attribute__((always_inline)) inline bool isXmlText(std::string_view text) { return xml_text::wellFormed<true>(text); }

// The character that starts at `p`, a byte past ASCII, before `end`, as XML
// 1.0 holds it: its bytes, or U+FFFD for a character XML does not allow and
// for the longest start of a UTF-8 character that does not go on as one;
// `length` is how many bytes of the text that takes. With holdsAscii() for
// the ASCII characters, what every writer of XML text writes.
inline std::string_view heldCharacterAt(const unsigned char* p, const unsigned char* end, int& length) {
    int bad = 1;
    const int n = xml_text::sequenceAt(p, end, bad);
    if (n != 0 && !xml_text::isFffeOrFfff(p, n)) {
        length = n;
        return std::string_view(reinterpret_cast<const char*>(p), n);
    }
    length = n != 0 ? n : bad;
    return xml_text::kReplacement;
}

// Appends `text` to `out` as the message encoder writes a value: '&', '<',
// '>', '"' and '\'' as entities, tab, line feed and carriage return as
// "&#9;", "&#10;" and "&#13;", every other character as XML 1.0 holds it
// (holdsAscii(), heldCharacterAt()). For a text written into an attribute or
// an element by hand.
void appendXmlText(std::string& out, std::string_view text);

// Whether an XML text, up to its first NUL, holds only characters XML 1.0
// allows, as bytes (isXmlText()) and by reference (referenceAt(), outside
// CDATA sections, comments, processing instructions and the document type).
bool holdsXmlCharacters(const std::string& text);

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

// What pugixml loads into `document` of `text` up to its first NUL, read as
// UTF-8 with `options` (pugi::parse_*; without, its default parse): a text
// that holds a character XML 1.0 does not allow (holdsXmlCharacters()) is
// refused as one that does not parse, as the library's reader refuses it.
struct XmlLoad {
    bool loaded;
    const char* description;  // pugixml's, or why the characters are refused
    explicit operator bool() const { return loaded; }
};
XmlLoad loadedXml(pugi::xml_document& document, const std::string& text);
XmlLoad loadedXml(pugi::xml_document& document, const std::string& text, unsigned options);

// The text pugixml saves of `document` with `flags` (pugi::format_*), and
// prints of `node`, with every name and text in it as XML 1.0 holds it
// (heldXml()): what the server answers of a document it built with pugixml.
std::string savedXml(const pugi::xml_document& document, unsigned flags);
std::string printedXml(const pugi::xml_node& node, unsigned flags);

// A text that pugixml wrote made as XML 1.0 holds it, in place: U+FFFD for
// each reference pugixml writes for a control character ("&#NN;") but tab,
// line feed and carriage return (in a CDATA section, a comment or a
// processing instruction such a reference is text and stays), and for each
// character of a name, a text or such a section that XML does not allow
// (heldCharacterAt(), holdsAscii()). A text XML holds as it is is not copied.
void heldXml(std::string& text);
