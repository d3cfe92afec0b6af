#include "tests/support/WellFormedXml.h"

#include <cstdint>
#include <set>

namespace {

bool isXmlChar(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The character at `at` of `text`, decoded from UTF-8 by its definition
// (shortest form, no surrogate, at most U+10FFFF); false when there is none.
bool decodeAt(std::string_view text, size_t& at, uint32_t& code) {
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int more = 0;
    if (lead < 0x80) {
        code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        code = lead & 0x1F;
        more = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        code = lead & 0x0F;
        more = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        code = lead & 0x07;
        more = 3;
    } else {
        return false;
    }
    if (text.size() - at <= static_cast<size_t>(more)) return false;
    for (int k = 1; k <= more; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) return false;
        code = code << 6 | (byte(at + k) & 0x3F);
    }
    static const uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (code < kLeast[more] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    at += more + 1;
    return true;
}

class Check {
public:
    explicit Check(std::string_view text) : m_text(text) {}

    std::string fault() {
        if (!characters() || !document()) return m_fault;
        return "";
    }

private:
    bool characters() {
        for (size_t at = 0; at < m_text.size();) {
            m_at = at;
            uint32_t code = 0;
            if (!decodeAt(m_text, at, code)) return fail("not UTF-8");
            if (!isXmlChar(code)) return fail("a character XML does not hold");
        }
        return true;
    }

    bool document() {
        m_at = 0;
        eat("\xEF\xBB\xBF");
        if (at("<?xml") && m_at + 5 < m_text.size() && isSpace(m_text[m_at + 5]) && !declaration()) return false;
        if (!misc()) return false;
        if (!at("<")) return fail("no root element");
        if (!element()) return false;
        if (!misc()) return false;
        return m_at == m_text.size() || fail("more after the root element");
    }

    bool declaration() {
        m_at += 5;
        spaces();
        std::string version;
        if (!eat("version") || !equals() || !quoted(version)) return fail("a declaration without a version");
        if (version != "1.0") return fail("a declaration of another version");
        const auto pseudo = [this](const char* name, bool (*valid)(const std::string&)) {
            const size_t before = m_at;
            if (spaces() == 0 || !eat(name)) {
                m_at = before;
                return true;
            }
            std::string value;
            return (equals() && quoted(value) && valid(value)) || fail("a declaration's bad pseudo-attribute");
        };
        if (!pseudo("encoding", [](const std::string& v) { return !v.empty() && isLetter(v[0]); }) ||
            !pseudo("standalone", [](const std::string& v) { return v == "yes" || v == "no"; }))
            return false;
        spaces();
        return eat("?>") || fail("an unclosed declaration");
    }

    bool equals() {
        spaces();
        if (!eat("=")) return false;
        spaces();
        return true;
    }

    // A quoted value of the declaration (no reference in it).
    bool quoted(std::string& value) {
        if (!at("\"") && !at("'")) return false;
        const char quote = m_text[m_at++];
        const size_t end = m_text.find(quote, m_at);
        if (end == std::string_view::npos) return false;
        value = std::string(m_text.substr(m_at, end - m_at));
        m_at = end + 1;
        return true;
    }

    // Comments, processing instructions and space.
    bool misc() {
        for (;;) {
            spaces();
            if (at("<!--")) {
                if (!comment()) return false;
            } else if (at("<?")) {
                if (!instruction()) return false;
            } else if (at("<!")) {
                return fail("a document type or markup declaration");
            } else {
                return true;
            }
        }
    }

    bool comment() {
        m_at += 4;
        const size_t end = m_text.find("--", m_at);
        if (end == std::string_view::npos || m_text.substr(end, 3) != "-->") return fail("a bad comment");
        m_at = end + 3;
        return true;
    }

    bool instruction() {
        m_at += 2;
        std::string target;
        if (!name(target)) return fail("an instruction without a target");
        if (target.size() == 3 && (target[0] | ' ') == 'x' && (target[1] | ' ') == 'm' && (target[2] | ' ') == 'l')
            return fail("a declaration that is not first");
        if (!at("?>") && spaces() == 0) return fail("an instruction's target runs on");
        const size_t end = m_text.find("?>", m_at);
        if (end == std::string_view::npos) return fail("an unclosed instruction");
        m_at = end + 2;
        return true;
    }

    bool name(std::string& out) {
        const size_t start = m_at;
        const auto first = [](char c) { return isLetter(c) || c == '_' || c == ':'; };
        if (m_at >= m_text.size() || !first(m_text[m_at])) return false;
        while (m_at < m_text.size() &&
               (first(m_text[m_at]) || isDigit(m_text[m_at]) || m_text[m_at] == '-' || m_text[m_at] == '.'))
            ++m_at;
        out = std::string(m_text.substr(start, m_at - start));
        return true;
    }

    // At '&'.
    bool reference() {
        ++m_at;
        if (eat("#")) {
            const bool hex = eat("x");
            uint32_t code = 0;
            size_t digits = 0;
            for (; m_at < m_text.size() && (hex ? isHexDigit(m_text[m_at]) : isDigit(m_text[m_at])); ++m_at, ++digits) {
                const char c = m_text[m_at];
                const uint32_t digit = isDigit(c) ? c - '0' : (c | ' ') - 'a' + 10;
                code = code > 0x10FFFF ? code : code * (hex ? 16 : 10) + digit;
            }
            if (digits == 0 || !eat(";")) return fail("a bad character reference");
            return isXmlChar(code) || fail("a reference to a character XML does not hold");
        }
        std::string entity;
        if (!name(entity) || !eat(";")) return fail("a bad reference");
        static const std::set<std::string> kEntities = {"amp", "lt", "gt", "quot", "apos"};
        return kEntities.count(entity) || fail("a reference to an entity that is not declared");
    }

    bool attributeValue() {
        if (!at("\"") && !at("'")) return fail("an unquoted attribute value");
        const char quote = m_text[m_at++];
        for (;;) {
            if (m_at >= m_text.size()) return fail("an unclosed attribute value");
            const char c = m_text[m_at];
            if (c == quote) break;
            if (c == '<') return fail("a '<' in an attribute value");
            if (c == '&') {
                if (!reference()) return false;
            } else {
                ++m_at;
            }
        }
        ++m_at;
        return true;
    }

    // At '<'.
    bool element() {
        ++m_at;
        std::string tag;
        if (!name(tag)) return fail("an element without a name");
        std::set<std::string> attributes;
        for (;;) {
            const size_t spaced = spaces();
            if (eat("/>")) return true;
            if (eat(">")) break;
            std::string attribute;
            if (spaced == 0 || !name(attribute)) return fail("a bad start tag");
            if (!attributes.insert(attribute).second) return fail("an attribute twice");
            if (!equals()) return fail("an attribute without a value");
            if (!attributeValue()) return false;
        }
        for (;;) {
            if (m_at >= m_text.size()) return fail("an element not closed");
            if (eat("</")) {
                std::string end;
                if (!name(end) || end != tag) return fail("an end tag that does not match");
                spaces();
                return eat(">") || fail("a bad end tag");
            }
            if (at("<!--")) {
                if (!comment()) return false;
            } else if (eat("<![CDATA[")) {
                const size_t end = m_text.find("]]>", m_at);
                if (end == std::string_view::npos) return fail("an unclosed CDATA section");
                m_at = end + 3;
            } else if (at("<?")) {
                if (!instruction()) return false;
            } else if (at("<")) {
                if (!element()) return false;
            } else if (at("&")) {
                if (!reference()) return false;
            } else if (at("]]>")) {
                return fail("a ']]>' in character data");
            } else {
                ++m_at;
            }
        }
    }

    bool at(std::string_view s) const { return m_text.substr(m_at, s.size()) == s; }
    bool eat(std::string_view s) {
        if (!at(s)) return false;
        m_at += s.size();
        return true;
    }
    size_t spaces() {
        const size_t start = m_at;
        while (m_at < m_text.size() && isSpace(m_text[m_at])) ++m_at;
        return m_at - start;
    }
    bool fail(const std::string& why) {
        if (m_fault.empty()) m_fault = "byte " + std::to_string(m_at) + ": " + why;
        return false;
    }

    std::string_view m_text;
    size_t m_at = 0;
    std::string m_fault;
};

}  // namespace

std::string xmlFault(std::string_view text) { return Check(text).fault(); }
