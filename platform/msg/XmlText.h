#pragma once
// Texts as XML 1.0 holds them, for every writer of XML text (the message
// encoder, documents written as their rows are read, documents saved by
// pugixml): a character XML 1.0 does not allow (NUL and the other control
// characters but tab, line feed and carriage return; U+FFFE, U+FFFF) and each
// longest start of a UTF-8 character that does not go on as one (`\xC3(`
// gives U+FFFD and `(`, a surrogate's three bytes three U+FFFD) is written
// as U+FFFD; every other character as it is.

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

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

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
