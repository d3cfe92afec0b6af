#include "platform/msg/XmlText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

struct TextWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

constexpr uint64_t kOnes = ~uint64_t(0) / 0xFF;  // 0x01 in every byte

// Whether a byte of `word` is `byte` (or, only after one that is, may seem so).
inline bool holdsByte(uint64_t word, unsigned char byte) {
    const uint64_t x = word ^ (byte * kOnes);
    return ((x - kOnes) & ~x & (0x80 * kOnes)) != 0;
}

// Whether the byte at `p` (after `begin`) is one heldXml() looks at: a byte
// past ASCII or a control character XML does not hold, with `references`
// the '#' of an "&#" (rarer in texts than '&'), with `markup` a '<'.
inline bool looked(const char* begin, const char* p, bool references, bool markup) {
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0x80 || !xml_text::holdsAscii(c)) return true;
    if (references && c == '#') return p > begin && p[-1] == '&';
    return markup && c == '<';
}

// The first byte from `p` to `end` that heldXml() looks at, else `end`; eight
// bytes at a time while they hold none.
const char* nextLooked(const char* begin, const char* p, const char* end, bool references, bool markup) {
    while (p < end) {
        if (end - p >= 8) {
            uint64_t eight;
            std::memcpy(&eight, p, 8);
            if (xml_text::plainAscii<true>(eight) && !(references && holdsByte(eight, '#')) &&
                !(markup && holdsByte(eight, '<'))) {
                p += 8;
                continue;
            }
        }
        for (const char* const stop = std::min(end, p + 8); p < stop; ++p)
            if (looked(begin, p, references, markup)) return p;
    }
    return end;
}

// The end of the CDATA section, comment, processing instruction or document
// type that starts at `p` (a '<'), past its terminator; `p` for an element's tag.
const char* sectionEnd(const char* p, const char* end) {
    const std::string_view rest(p, end - p);
    const auto past = [&](size_t from, std::string_view terminator) {
        const size_t found = rest.find(terminator, from);
        return found == std::string_view::npos ? end : p + found + terminator.size();
    };
    if (rest.rfind("<![CDATA[", 0) == 0) return past(9, "]]>");
    if (rest.rfind("<!--", 0) == 0) return past(4, "-->");
    if (rest.rfind("<?", 0) == 0) return past(2, "?>");
    if (rest.rfind("<!", 0) == 0) return past(2, ">");
    return p;
}

// Whether the text holds a CDATA section, a comment, a processing
// instruction or a document type ("<!", "<?").
bool holdsSections(const char* p, const char* end) {
    while ((p = static_cast<const char*>(std::memchr(p, '<', end - p))) && ++p != end)
        if (*p == '!' || *p == '?') return true;
    return false;
}

// A reference "&#NN;" at `p` of a character XML does not hold.
bool heldNot(const char* p, const char* end) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (end - p < 5 || p[0] != '&' || p[1] != '#' || !digit(p[2]) || !digit(p[3]) || p[4] != ';') return false;
    return !xml_text::holdsAscii(static_cast<unsigned char>((p[2] - '0') * 10 + (p[3] - '0')));
}

}  // namespace

void heldXml(std::string& text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = nextLooked(begin, begin, end, true, false);
    if (p == end) return;
    // Sections whose "&#" is text, not a reference: looked at from the start.
    const bool sections = holdsSections(begin, end);
    if (sections) p = begin;
    std::string held;  // made at the first change, of the text before it
    const char* copied = begin;
    const auto change = [&](const char* at, std::string_view by, const char* next) {
        if (held.empty()) held.reserve(text.size() + 16);
        held.append(copied, at);
        held += by;
        copied = next;
    };
    const char* section = begin;  // the end of the section `p` is in, when past it
    for (;;) {
        const bool inSection = p < section;
        p = nextLooked(begin, p, inSection ? section : end, !inSection, sections && !inSection);
        if (p == end) break;
        if (inSection && p == section) continue;
        const auto c = static_cast<unsigned char>(*p);
        if (c == '<') {
            section = sectionEnd(p, end);
            ++p;
        } else if (c == '#') {
            // The reference starts at the '&' before it.
            if (heldNot(p - 1, end)) {
                change(p - 1, xml_text::kReplacement, p + 4);
                p += 4;
            } else {
                ++p;
            }
        } else if (c >= 0x80) {
            int length = 1;
            const std::string_view character = heldCharacterAt(reinterpret_cast<const unsigned char*>(p),
                                                               reinterpret_cast<const unsigned char*>(end), length);
            if (character.data() != p) change(p, character, p + length);
            p += length;
        } else {
            change(p, xml_text::kReplacement, p + 1);
            ++p;
        }
    }
    if (copied == begin) return;
    held.append(copied, end);
    text.swap(held);
}

std::string savedXml(const pugi::xml_document& document, unsigned flags) {
    TextWriter out;
    document.save(out, "", flags);
    heldXml(out.text);
    return std::move(out.text);
}

std::string printedXml(const pugi::xml_node& node, unsigned flags) {
    TextWriter out;
    node.print(out, "", flags);
    heldXml(out.text);
    return std::move(out.text);
}

void appendXmlText(std::string& out, std::string_view text) {
    out.reserve(out.size() + text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p != end) {
        const unsigned char c = *p;
        if (c >= 0x80) {
            int length = 1;
            out += heldCharacterAt(p, end, length);
            p += length;
            continue;
        }
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default:
            if (xml_text::holdsAscii(c))
                out += static_cast<char>(c);
            else
                out += xml_text::kReplacement;
        }
        ++p;
    }
}

bool holdsXmlCharacters(const std::string& text) {
    const char* const begin = text.c_str();
    const char* const end = begin + std::strlen(begin);
    if (!isXmlText(std::string_view(begin, end - begin))) return false;
    for (const char* p = begin; (p = std::strpbrk(p, "<&")) != nullptr;) {
        if (*p == '<') {
            const char* const past = sectionEnd(p, end);
            p = past == p ? p + 1 : past;
        } else if (p[1] == '#') {
            const xml_text::Reference reference = xml_text::referenceAt(p + 1);
            if (reference.complete && !xml_text::holdsCode(reference.code)) return false;
            p = reference.stop;
        } else {
            ++p;
        }
    }
    return true;
}

XmlLoad loadedXml(pugi::xml_document& document, const std::string& text) {
    return loadedXml(document, text, pugi::parse_default);
}

XmlLoad loadedXml(pugi::xml_document& document, const std::string& text, unsigned options) {
    if (!holdsXmlCharacters(text)) {
        document.reset();
        return {false, "a character XML 1.0 does not allow"};
    }
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.c_str(), std::strlen(text.c_str()), options, pugi::encoding_utf8);
    return {static_cast<bool>(parsed), parsed.description()};
}
