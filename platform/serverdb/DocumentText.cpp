#include "platform/serverdb/DocumentText.h"

#include "platform/db/DbValue.h"
#include "platform/msg/XmlText.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>

namespace {

// The bytes an attribute value escapes, and with `wide` also those past
// ASCII, which are looked at until the rest of the value is found XML's.
constexpr std::array<bool, 256> stops(bool wide) {
    std::array<bool, 256> stop{};
    for (int c = 0; c < 0x20; ++c) stop[c] = true;
    stop['&'] = stop['<'] = stop['"'] = true;
    for (int c = 0x80; c < 0x100; ++c) stop[c] = wide;
    return stop;
}
constexpr std::array<bool, 256> kEscaped = stops(false), kEscapedOrWide = stops(true);

constexpr size_t kFirstRoom = 4096;
// The longest XML declaration ("<?xml version='1.1' encoding='utf-8' ?>").
constexpr size_t kDeclarationRoom = 39;

}  // namespace

DocumentText::~DocumentText() { std::free(m_start); }

// Grown in place where the allocator can.
char* DocumentText::grow(size_t most) {
    const size_t written = static_cast<size_t>(m_end - m_start);
    const size_t size = std::max({kFirstRoom, 2 * static_cast<size_t>(m_last - m_start), written + most});
    char* grown = static_cast<char*>(std::realloc(m_start, size));
    if (!grown) throw std::bad_alloc();
    m_start = grown;
    m_end = grown + written;
    m_last = grown + size;
    return m_end;
}

// Room for the value as it stands and the closing quote; an escape makes
// room for itself and what is left.
void DocumentText::attribute(std::string_view name, std::string_view value) {
    char* at = startValue(name, value.size() + 1);
    const bool* stop = kEscapedOrWide.data();
    for (size_t k = 0; k < value.size(); ++k) {
        const auto c = static_cast<unsigned char>(value[k]);
        if (!stop[c]) {
            *at++ = static_cast<char>(c);
            continue;
        }
        if (c >= 0x80) {
            if (!isXmlText(value.substr(k))) {
                m_end = at;
                return heldValue(value.substr(k));
            }
            stop = kEscaped.data();
            *at++ = static_cast<char>(c);
            continue;
        }
        if (c == '\0') break;
        m_end = at;
        at = escape(room(kLongestEscape + value.size() - k), c);
    }
    *at++ = '"';
    m_end = at;
}

char* DocumentText::escape(char* at, unsigned char c) {
    if (c == '&') return put(at, "&amp;");
    if (c == '<') return put(at, "&lt;");
    if (c == '"') return put(at, "&quot;");
    if (!xml_text::holdsAscii(c)) return put(at, xml_text::kReplacement);
    const char code[] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
    return put(at, {code, sizeof code});
}

// The rest of a value up to a NUL as XML holds it, escaped, and the closing quote.
void DocumentText::heldValue(std::string_view rest) {
    const auto put = [this](std::string_view bytes) { m_end = DocumentText::put(room(bytes.size()), bytes); };
    const auto ascii = [this, &put](char c) {
        if (kEscaped[static_cast<unsigned char>(c)])
            m_end = escape(room(kLongestEscape), static_cast<unsigned char>(c));
        else
            put(std::string_view(&c, 1));
    };
    writeXmlText(rest.substr(0, rest.find('\0')), ascii, put);
    put("\"");
}

void DocumentText::attribute(std::string_view name, const DbResult& row, int column) {
    const DbValue value = row.valueAt(column);
    if (const std::string* text = value.text())
        attribute(name, *text);
    else
        attribute(name, value.asText());
}

void DocumentText::attributes(const std::vector<const char*>& names, const DbResult& row) {
    const size_t columns = static_cast<size_t>(row.columnCount());
    for (size_t k = 0; k < names.size() && k < columns; ++k) attribute(names[k], row, static_cast<int>(k));
}

void DocumentText::element(std::string_view element, const std::vector<const char*>& names, const DbResult& row) {
    open(element);
    attributes(names, row);
    close();
}

void DocumentText::answerAs(std::vector<DbRow>& rows) {
    // With room for the XML declaration a reader puts in front of the text.
    std::string text;
    text.reserve(kDeclarationRoom + static_cast<size_t>(m_end - m_start));
    text.assign(m_start, m_end);
    DbRow row;
    row.emplace_back(std::move(text));
    rows.push_back(std::move(row));
}
