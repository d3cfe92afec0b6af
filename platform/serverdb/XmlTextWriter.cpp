#include "platform/serverdb/XmlTextWriter.h"

#include <algorithm>
#include <array>
#include <new>

namespace {

// The characters an attribute value escapes.
constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> escaped{};
    for (int c = 0; c < 0x20; ++c) escaped[c] = true;
    escaped['&'] = escaped['<'] = escaped['"'] = true;
    return escaped;
}();

constexpr size_t kFirstRoom = 4096;

}  // namespace

// Grown in place where the allocator can (large blocks are remapped, not copied).
void XmlTextWriter::grow(size_t most) {
    const size_t used = m_cursor - m_start;
    const size_t size = std::max({kFirstRoom, 2 * static_cast<size_t>(m_end - m_start), used + most});
    char* grown = static_cast<char*>(std::realloc(m_start, size));
    if (!grown) throw std::bad_alloc();
    m_start = grown;
    m_cursor = grown + used;
    m_end = grown + size;
}

char* XmlTextWriter::escaped(char* p, std::string_view value) {
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (!kEscaped[byte]) {
            *p++ = c;
            continue;
        }
        switch (byte) {
        case '\0': return p;
        case '&': p = put(p, "&amp;"); break;
        case '<': p = put(p, "&lt;"); break;
        case '"': p = put(p, "&quot;"); break;
        default:
            *p++ = '&';
            *p++ = '#';
            *p++ = static_cast<char>('0' + byte / 10);
            *p++ = static_cast<char>('0' + byte % 10);
            *p++ = ';';
        }
    }
    return p;
}
