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

// The bytes an attribute value escapes and those past ASCII, which start a
// character that XML may not hold.
constexpr std::array<bool, 256> kLooked = [] {
    std::array<bool, 256> looked{};
    for (int c = 0; c < 0x20; ++c) looked[c] = true;
    looked['&'] = looked['<'] = looked['"'] = true;
    for (int c = 0x80; c < 0x100; ++c) looked[c] = true;
    return looked;
}();

constexpr size_t kFirstRoom = 4096, kLongestEscape = 6;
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

// Room for the value as it stands and the closing quote; an escape, and
// U+FFFD for fewer bytes, make room for themselves and what is left.
void DocumentText::attribute(std::string_view name, std::string_view value) {
    char* at = startValue(name, value.size() + 1);
    const auto* const end = reinterpret_cast<const unsigned char*>(value.data() + value.size());
    for (size_t k = 0; k < value.size(); ++k) {
        const auto c = static_cast<unsigned char>(value[k]);
        if (!kLooked[c]) {
            *at++ = static_cast<char>(c);
            continue;
        }
        if (c >= 0x80) {
            int length = 1;
            const std::string_view held =
                heldCharacterAt(reinterpret_cast<const unsigned char*>(value.data() + k), end, length);
            if (held.size() > static_cast<size_t>(length)) {
                m_end = at;
                at = room(held.size() + value.size() - k);
            }
            at = put(at, held);
            k += length - 1;
            continue;
        }
        if (c == '\0') break;
        m_end = at;
        at = room(kLongestEscape + value.size() - k);
        if (c == '&')
            at = put(at, "&amp;");
        else if (c == '<')
            at = put(at, "&lt;");
        else if (c == '"')
            at = put(at, "&quot;");
        else if (!xml_text::holdsAscii(c))
            at = put(at, xml_text::kReplacement);
        else {
            const char code[] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
            at = put(at, {code, sizeof code});
        }
    }
    *at++ = '"';
    m_end = at;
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
