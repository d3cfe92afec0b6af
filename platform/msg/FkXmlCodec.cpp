#include "platform/msg/FkXmlCodec.h"

#include "platform/base/Base64.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/BinaryBuffer.h"
#include "platform/msg/FkMessageData.h"
#include "platform/msg/FkMessageRegistry.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/msg/Utf8Check.h"
#include "platform/msg/XmlText.h"
#include "platform/msg/XmlTextTree.h"

#include <sys/mman.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

const char kTag[] = "FkMessage";
const char kDeclaration[] = "<?xml version='1.0' encoding='UTF-8'?>";
const char kPasswordMask[] = "********";
const char kClassAttribute[] = "_class";
const char kEncSuffix[] = "_enc";
const char kBinaryMagic[] = "FKB1";
constexpr size_t kBinaryHeaderSize = 8;
constexpr int kMaxDepth = 64;
constexpr int kMostPositionZeros = 8;         // more than any definitions' names need
constexpr size_t kKeptBufferLimit = 1 << 20;  // a buffer or tree larger than this is not kept

// Name suffixes of fields the definitions do not name, by kind.
constexpr std::string_view kKindSuffix[] = {"", "_s", "_p", "_b", "_m", "_lm", "_li", "_ls"};

bool isAttribute(const FkFieldSlot& slot) {
    switch (slot.kind()) {
    case FkFieldKind::Message: return false;
    case FkFieldKind::MessageList: return std::get<5>(slot.value).empty();
    case FkFieldKind::Int64List: return std::get<6>(slot.value).empty();
    case FkFieldKind::TextList: return std::get<7>(slot.value).empty();
    default: return true;
    }
}

// The XML name of a defined field.
std::string_view xmlNameOf(const FkFieldDef& def) { return std::string_view(def.xmlName, def.xmlNameLength); }

// ---- writing ---------------------------------------------------------------

// The definitions of a class's fields, for fields met in position order (each
// look-up goes on from the position of the last one): the definition of a
// field when it has the field's number, position and kind, else null.
class DefinitionsInOrder {
public:
    explicit DefinitionsInOrder(const FkClassDef* cls) : DefinitionsInOrder(cls, cls ? cls->fields : nullptr) {}
    // Going on from `next`, one of the class's definitions.
    DefinitionsInOrder(const FkClassDef* cls, const FkFieldDef* next)
        : m_cls(cls), m_next(next), m_end(cls ? cls->fields + cls->fieldCount : nullptr) {}

    const FkFieldDef* of(const FkFieldSlot& slot) { return of(slot.pos, slot.num, slot.kind()); }
    const FkFieldDef* of(int pos, int num, FkFieldKind kind) {
        while (m_next != m_end && m_next->pos < pos) ++m_next;
        for (const FkFieldDef* def = m_next; def != m_end && def->pos == pos; ++def) {
            if (def->num == num) return def->kind == kind ? def : nullptr;
        }
        return common(pos, num, kind);
    }
    const FkClassDef* cls() const { return m_cls; }
    const FkFieldDef* next() const { return m_next; }

private:
    // A field the class does not define at its position: a common one, or none.
    __attribute__((noinline)) const FkFieldDef* common(int pos, int num, FkFieldKind kind) const {
        const FkFieldDef* def = FkMessageRegistry::field(m_cls, num);
        return def && def->kind == kind && def->pos == pos ? def : nullptr;
    }

    const FkClassDef* m_cls;
    const FkFieldDef* m_next;
    const FkFieldDef* m_end;
};

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A number written in decimal.
struct Decimal {
    int64_t value;
};

// Copies at most 32 bytes with two moves of one width, which may overlap:
// names and short texts are copied without a call.
__attribute__((always_inline)) inline void copyShort(char* to, const char* from, size_t count) {
    const auto twoMoves = [to, from, count](auto width) {
        std::memcpy(to, from, sizeof(width));
        std::memcpy(to + count - sizeof(width), from + count - sizeof(width), sizeof(width));
    };
    struct Sixteen {
        char bytes[16];
    };
    if (count >= 16) {
        twoMoves(Sixteen());
    } else if (count >= 8) {
        twoMoves(uint64_t());
    } else if (count >= 4) {
        twoMoves(uint32_t());
    } else {
        for (size_t i = 0; i < count; ++i) to[i] = from[i];
    }
}

// The text being written: a buffer that grows by doubling. Each put() makes
// room for all its parts at once and writes them through a local pointer.
class XmlOut {
public:
    // Writes into `buffer` after its first `used` bytes.
    explicit XmlOut(std::string& buffer, size_t used = 0)
        : m_buffer(buffer), m_cursor(buffer.data() + used), m_end(buffer.data() + buffer.size()) {}

    // Inlined into each writer of a value: a call for each would cost as much as the writing.
    template <class... Parts>
    __attribute__((always_inline)) void put(const Parts&... parts) {
        char* p = room((sizeOf(parts) + ...));
        ((p = write(p, parts)), ...);
        m_cursor = p;
    }
    // At least `most` bytes of room at the cursor, to be written there and
    // handed back with wrote().
    char* room(size_t most) {
        if (static_cast<size_t>(m_end - m_cursor) < most) grow(most);
        return m_cursor;
    }
    void wrote(char* end) { m_cursor = end; }
    size_t size() const { return m_cursor - m_buffer.data(); }
    // Drops what was written after the first `size` bytes.
    void rewind(size_t size) { m_cursor = m_buffer.data() + size; }
    std::string_view text() const { return std::string_view(m_buffer.data(), size()); }

private:
    static size_t sizeOf(char) { return 1; }
    static size_t sizeOf(std::string_view text) { return text.size(); }
    static size_t sizeOf(const char* text) { return std::strlen(text); }
    static size_t sizeOf(Decimal) { return 20; }
    static char* write(char* p, char c) {
        *p = c;
        return p + 1;
    }
    static char* write(char* p, std::string_view text) {
        if (text.size() <= 32) {
            copyShort(p, text.data(), text.size());
        } else {
            std::memcpy(p, text.data(), text.size());
        }
        return p + text.size();
    }
    static char* write(char* p, const char* text) { return write(p, std::string_view(text)); }
    static char* write(char* p, Decimal number) { return std::to_chars(p, p + 20, number.value).ptr; }

    // Sizes are powers of two: a text within the limit of what a thread keeps
    // leaves a buffer it keeps. Room reserved ahead is used to its end before
    // the buffer moves.
    void grow(size_t more) {
        const size_t used = m_cursor - m_buffer.data(), needed = used + more + 256;
        size_t size = 256;
        while (size < std::max(2 * m_buffer.size(), needed)) size *= 2;
        if (needed <= m_buffer.capacity()) size = std::min(size, m_buffer.capacity());
        m_buffer.resize(size);
        m_cursor = m_buffer.data() + used;
        m_end = m_buffer.data() + m_buffer.size();
    }

    std::string& m_buffer;
    char* m_cursor;
    char* m_end;
};

// base64Encode (platform/base/Base64.h) written straight into the buffer.
void appendBase64(XmlOut& out, std::string_view bytes) {
    const auto at = [&bytes](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])); };
    char* p = out.room((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3, p += 4) {
        const uint32_t v = (at(i) << 16) | (at(i + 1) << 8) | at(i + 2);
        p[0] = kBase64[v >> 18];
        p[1] = kBase64[(v >> 12) & 63];
        p[2] = kBase64[(v >> 6) & 63];
        p[3] = kBase64[v & 63];
    }
    if (i < bytes.size()) {
        const bool two = i + 2 == bytes.size();
        const uint32_t v = (at(i) << 16) | (two ? at(i + 1) << 8 : 0);
        p[0] = kBase64[v >> 18];
        p[1] = kBase64[(v >> 12) & 63];
        p[2] = two ? kBase64[(v >> 6) & 63] : '=';
        p[3] = '=';
        p += 4;
    }
    out.wrote(p);
}

// The thread's kept T, or a T of its own while that one is in use. A kept T
// that grew past the limit is freed.
template <class T>
class ThreadKept {
public:
    ThreadKept() : m_borrowed(!t_inUse) { t_inUse = true; }
    ~ThreadKept() {
        if (!m_borrowed) return;
        t_inUse = false;
        if (t_kept.capacity() > kKeptBufferLimit) t_kept = T();
    }
    ThreadKept(const ThreadKept&) = delete;
    ThreadKept& operator=(const ThreadKept&) = delete;
    T& get() { return m_borrowed ? t_kept : m_own; }

private:
    static thread_local T t_kept;
    static thread_local bool t_inUse;
    bool m_borrowed;
    T m_own;
};
template <class T>
thread_local T ThreadKept<T>::t_kept;
template <class T>
thread_local bool ThreadKept<T>::t_inUse = false;

// The size of the last buffer of one kind a thread handed over (0 when it
// kept the last): the next starts with room for as much, at once. A large
// text's buffer would otherwise double from small every time, copying and
// zero-filling fresh pages at each step.
class HandedOverSize {
public:
    void reserveIn(std::string& buffer) const {
        if (m_size > buffer.capacity()) buffer.reserve(m_size + m_size / 8);
    }
    void handedOver(size_t size) { m_size = size; }
    void kept() { m_size = 0; }

private:
    size_t m_size = 0;
};
thread_local HandedOverSize t_answersHandedOver;

// The first `size` bytes of `buffer` into `out`: a text larger than a thread
// keeps is handed over, not copied, and the thread takes the room `out` had.
void handOverOrCopy(std::string& buffer, size_t size, std::string& out) {
    if (size > kKeptBufferLimit) {
        buffer.resize(size);
        out.swap(buffer);
        t_answersHandedOver.handedOver(size);
    } else {
        out.assign(buffer, 0, size);
        t_answersHandedOver.kept();
    }
}

class XmlWriter {
public:
    // Writes into `buffer`, from its start.
    XmlWriter(std::string& buffer, bool maskPasswords, const std::vector<FkFieldListener>* listeners = nullptr,
              bool controlReferences = false)
        : out_(buffer), mask_(maskPasswords), controlReferences_(controlReferences), listeners_(listeners) {}
    // Writes into `buffer` after its first `used` bytes, every field.
    XmlWriter(std::string& buffer, size_t used)
        : out_(buffer, used), mask_(false), controlReferences_(false), listeners_(nullptr) {}

    XmlOut& out() { return out_; }

    // One attribute of a number, a text or bytes (base64).
    void number(std::string_view name, int64_t value) { out_.put(' ', name, "=\"", Decimal{value}, '"'); }
    void text(std::string_view name, std::string_view value) {
        // A short ASCII text that needs no escape, as most are, is written with the name at once.
        if (value.size() < 16 && toEscapeShort(value.data(), value.size(), true) == 0) {
            out_.put(' ', name, "=\"", value, '"');
            return;
        }
        out_.put(' ', name, "=\"");
        escaped(value);
        out_.put('"');
    }
    void bytes(std::string_view name, std::string_view value) {
        out_.put(' ', name, "=\"");
        appendBase64(out_, value);
        out_.put('"');
    }
    int password(std::string_view name, std::string_view value, int encryptionType) {
        out_.put(' ', name, "=\"");
        escaped(value);
        out_.put("\" ", name, kEncSuffix, "=\"", Decimal{encryptionType}, '"');
        return 0;
    }

    // `item` as an element of the message-list field `field`.
    int listItem(const FkFieldDef& field, const FkMessageBase& item, const FkClassDef** known) {
        return nested(xmlNameOf(field), &field, item, known);
    }
    // Writes nothing for `item` and keeps where its element would begin.
    void leaveOut(const FkMessageBase* item) { leftOutItem_ = item; }
    // Keeps where the items of `list` end, as leftOutAt().
    void markEnd(const std::vector<FkMessageBase>* list) { endedList_ = list; }
    size_t leftOutAt() const { return leftOutAt_; }

    // 0, or the FkError code of the first fault.
    int element(std::string_view name, const FkMessageBase& msg, const FkClassDef* def, const char* classAttribute) {
        out_.put('<', name);
        // Class names are identifiers: nothing in them needs an escape.
        if (classAttribute) out_.put(' ', kClassAttribute, "=\"", classAttribute, '"');
        const FkMessageData* data = msg.data();
        if (!data) {
            out_.put(" />");
            return 0;
        }
        const size_t start = out_.size();
        const int rc = content(name, def, [data](const auto& write) { data->forEach(write); });
        if (rc != kOutOfOrder) return rc;
        out_.rewind(start);
        return sorted(name, *data, def);
    }

    // The class of a message that is to be written, or null after logging why not.
    static const FkClassDef* classOf(const FkMessageBase& msg) {
        const FkClassDef* def = FkMessageRegistry::byPair(msg.getSetNumber(), msg.getClassNumber());
        if (!def) {
            EvDebug::Error(kTag, "cannot encode a message of unknown class %d/%d", msg.getSetNumber(),
                           msg.getClassNumber());
        }
        return def;
    }

private:
    // What content() answers when the fields it is given are out of position order.
    static constexpr int kOutOfOrder = -1;

    // The content of a message whose fields were set out of position order:
    // written from the fields sorted, most messages' on the stack.
    __attribute__((noinline)) int sorted(std::string_view name, const FkMessageData& data, const FkClassDef* def) {
        using Entry = const FkFieldSlot*;
        Entry onStack[32];
        std::vector<Entry> onHeap;
        Entry* first = onStack;
        if (data.size() > std::size(onStack)) {
            onHeap.resize(data.size());
            first = onHeap.data();
        }
        Entry* last = first;
        data.forEach([&last](const FkFieldSlot& slot) { *last++ = &slot; });
        // Without the buffer that std::sort may take: they are mostly in order already.
        for (Entry* it = first; it != last; ++it)
            for (Entry* at = it; at != first && inPositionOrder(**at, **(at - 1)); --at) std::swap(*at, *(at - 1));
        return content(name, def, [first, last](const auto& write) {
            for (Entry* it = first; it != last; ++it) write(**it);
        });
    }

    static bool inPositionOrder(const FkFieldSlot& a, const FkFieldSlot& b) {
        return a.pos != b.pos ? a.pos < b.pos : a.num < b.num;
    }

    // Writes the attributes, then the children and the end tag, of the fields
    // that `eachField(write)` hands to `write`, or answers kOutOfOrder, having
    // written only attributes, when the attributes or the children among
    // themselves do not come in position order (a decoded message's do).
    template <class EachField>
    __attribute__((always_inline)) int content(std::string_view name, const FkClassDef* def,
                                               const EachField& eachField) {
        DefinitionsInOrder attributes(def);
        const FkFieldSlot* lastAttribute = nullptr;
        const FkFieldSlot* lastChild = nullptr;
        int rc = 0;
        eachField([&](const FkFieldSlot& slot) {
            if (rc) return;
            const bool attribute = isAttribute(slot);
            const FkFieldSlot*& last = attribute ? lastAttribute : lastChild;
            if (last && !inPositionOrder(*last, slot)) {
                rc = kOutOfOrder;
                return;
            }
            last = &slot;
            if (attribute) rc = scalar(attributes, slot);
        });
        if (rc) return rc;
        if (!lastChild) {
            out_.put(" />");
            return 0;
        }
        out_.put('>');
        DefinitionsInOrder elements(def);
        eachField([&](const FkFieldSlot& slot) {
            if (!rc && !isAttribute(slot)) rc = children(elements, slot);
        });
        if (rc) return rc;
        out_.put("</", name, '>');
        return 0;
    }

    // The field's name: its definition's when that matches position and kind, else
    // f<pos>_<num> and the kind's suffix.
    struct Name {
        const FkFieldDef* def;
        std::string_view text;
        char generic[40 + kMostPositionZeros];
    };

    static void nameOf(DefinitionsInOrder& fields, const FkFieldSlot& slot, Name& name) {
        name.def = fields.of(slot);
        if (name.def) {
            name.text = xmlNameOf(*name.def);
            return;
        }
        genericName(fields.cls(), slot, name);
    }

    // A definition may carry the name f<pos>_<num> for another field: zeros
    // in front of the position spell the same field apart from it.
    __attribute__((noinline)) static void genericName(const FkClassDef* cls, const FkFieldSlot& slot, Name& name) {
        const std::string_view suffix = kKindSuffix[static_cast<int>(slot.kind())];
        const bool mayCollide = FkMessageRegistry::carriesGenericLikeName(cls);
        for (int zeros = 0; zeros <= kMostPositionZeros; ++zeros) {
            char* p = name.generic;
            *p++ = 'f';
            p = std::fill_n(p, zeros, '0');
            p = std::to_chars(p, p + 12, slot.pos).ptr;
            *p++ = '_';
            p = std::to_chars(p, p + 12, slot.num).ptr;
            std::memcpy(p, suffix.data(), suffix.size());
            name.text = std::string_view(name.generic, p + suffix.size() - name.generic);
            if (!mayCollide || !FkMessageRegistry::fieldByXmlName(cls, name.text)) return;
        }
    }

    // Inlined, as children() is, into the element() that holds the field.
    __attribute__((always_inline)) int scalar(DefinitionsInOrder& fields, const FkFieldSlot& slot) {
        Name field;
        nameOf(fields, slot, field);
        if (listeners_ && leftOut(field.def)) return 0;
        // A number's attribute is written whole with one look at the room.
        if (slot.kind() == FkFieldKind::Int64) {
            out_.put(' ', field.text, "=\"", Decimal{std::get<0>(slot.value)}, '"');
            return 0;
        }
        if (slot.kind() == FkFieldKind::Password) {
            const FkProtectedText& p = std::get<2>(slot.value);
            return password(field.text, mask_ ? std::string_view(kPasswordMask) : p.value, p.encryptionType);
        }
        out_.put(' ', field.text, "=\"");
        switch (slot.kind()) {
        case FkFieldKind::Text: escaped(std::get<1>(slot.value).view()); break;
        case FkFieldKind::Bytes: appendBase64(out_, std::get<3>(slot.value)); break;
        default: break;  // a list that was set but is empty
        }
        out_.put('"');
        return 0;
    }

    __attribute__((always_inline)) int children(DefinitionsInOrder& fields, const FkFieldSlot& slot) {
        Name field;
        nameOf(fields, slot, field);
        if (listeners_ && leftOut(field.def)) return 0;
        const std::string_view name = field.text;
        const FkFieldDef* fdef = field.def;
        switch (slot.kind()) {
        case FkFieldKind::Message: return nested(name, fdef, std::get<4>(slot.value), nullptr);
        case FkFieldKind::MessageList: {
            const FkClassDef* last = nullptr;  // the items' class, mostly one for all
            for (const FkMessageBase& item : std::get<5>(slot.value)) {
                if (int rc = nested(name, fdef, item, &last)) return rc;
            }
            if (&std::get<5>(slot.value) == endedList_) leftOutAt_ = out_.size();
            return 0;
        }
        case FkFieldKind::Int64List:
            for (int64_t item : std::get<6>(slot.value)) {
                out_.put('<', name, '>', Decimal{item}, "</", name, '>');
            }
            return 0;
        default:
            for (const std::string& item : std::get<7>(slot.value)) {
                openTag(name);
                escaped(item);
                closeTag(name);
            }
            return 0;
        }
    }

    // `known` holds the class of the previous item of a list, if any.
    int nested(std::string_view name, const FkFieldDef* fdef, const FkMessageBase& child, const FkClassDef** known) {
        if (&child == leftOutItem_) {
            leftOutAt_ = out_.size();
            return 0;
        }
        const int set = child.getSetNumber(), cls = child.getClassNumber();
        const auto isClass = [set, cls](const FkClassDef* def) { return def && def->set == set && def->cls == cls; };
        const FkClassDef* given = fdef ? fdef->childClass : nullptr;
        if (isClass(given)) return element(name, child, given, nullptr);
        const FkClassDef* def = known && isClass(*known) ? *known : classOf(child);
        if (!def) return FkError::UnknownClass;
        if (known) *known = def;
        return element(name, child, def, def->tagName);
    }

    // Whether a listener of an annotation the field carries refuses it.
    __attribute__((noinline)) bool leftOut(const FkFieldDef* def) const {
        if (!def || def->annotationCount == 0) return false;
        for (const FkFieldListener& listener : *listeners_)
            if (def->annotation(listener.annotationKey) && !listener.writes(*def)) return true;
        return false;
    }

    void openTag(std::string_view name) { out_.put('<', name, '>'); }
    void closeTag(std::string_view name) { out_.put("</", name, '>'); }

    static constexpr size_t kLongestEscape = 6;  // "&quot;"

    // Bit i set when character i of the `count` at `p` needs an escape (a
    // control character or one of & < > " '), or with `wide` a look (a byte
    // past ASCII).
    static unsigned toEscape(const char* p, size_t count, bool wide) {
        unsigned marks = 0;
        for (size_t i = 0; i < count; ++i) {
            const unsigned char c = p[i];
            marks |=
                unsigned(c < 0x20 || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' || (wide && c >= 0x80))
                << i;
        }
        return marks;
    }
#ifdef __SSE2__
    static unsigned toEscape(__m128i v, bool wide) {
        const auto is = [v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1f)), v);
        const __m128i any = _mm_or_si128(_mm_or_si128(_mm_or_si128(is('&'), is('<')), _mm_or_si128(is('>'), is('"'))),
                                         _mm_or_si128(is('\''), control));
        // The top bits are the bytes past ASCII.
        return static_cast<unsigned>(_mm_movemask_epi8(any) | (wide ? _mm_movemask_epi8(v) : 0));
    }
    static unsigned toEscape16(const char* p, bool wide) {
        return toEscape(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), wide);
    }
    // Fewer than sixteen, read in two moves that may overlap: one vector
    // assembled from registers, not stored and loaded again.
    static unsigned toEscapeShort(const char* p, size_t count, bool wide) {
        const auto twoMoves = [p, count](auto width) {
            decltype(width) head, tail;
            std::memcpy(&head, p, sizeof(width));
            std::memcpy(&tail, p + count - sizeof(width), sizeof(width));
            return std::make_pair(head, tail);
        };
        if (count >= 8) {
            const auto [head, tail] = twoMoves(uint64_t());
            const unsigned marks =
                toEscape(_mm_set_epi64x(static_cast<int64_t>(tail), static_cast<int64_t>(head)), wide);
            return (marks & 0xff) | (marks >> 8 << (count - 8));
        }
        if (count >= 4) {
            constexpr int kPlain = 0x61616161;  // "aaaa"
            const auto [head, tail] = twoMoves(uint32_t());
            const unsigned marks =
                toEscape(_mm_set_epi32(kPlain, kPlain, static_cast<int>(tail), static_cast<int>(head)), wide);
            return (marks & 0xf) | (marks >> 4 << (count - 4));
        }
        return toEscape(p, count, wide);
    }
#else
    static unsigned toEscape16(const char* p, bool wide) { return toEscape(p, 16, wide); }
    static unsigned toEscapeShort(const char* p, size_t count, bool wide) { return toEscape(p, count, wide); }
#endif

    // The escape of `c`, an ASCII character that needs one, written at `p`:
    // a control character XML cannot hold is written U+FFFD, or as a
    // reference with controlReferences_ (a NUL always U+FFFD).
    char* escape(char* p, char c) const {
        const auto copy = [p](std::string_view entity) {
            std::memcpy(p, entity.data(), entity.size());
            return p + entity.size();
        };
        switch (c) {
        case '&': return copy("&amp;");
        case '<': return copy("&lt;");
        case '>': return copy("&gt;");
        case '"': return copy("&quot;");
        case '\'': return copy("&apos;");
        case '\t': return copy("&#9;");
        case '\n': return copy("&#10;");
        case '\r': return copy("&#13;");
        default: break;
        }
        if (!controlReferences_ || c == '\0') return copy(xml_text::kReplacement);
        char* q = copy("&#");
        q = std::to_chars(q, q + 2, static_cast<int>(c)).ptr;
        *q = ';';
        return q + 1;
    }

    // Copies sixteen characters at a time, escapes included, into room made once
    // per piece of the text for the longest escape of each character. Bytes past
    // ASCII are looked at until the rest of the text is found XML's, once; a
    // rest that is not is written by replaced().
    void escaped(std::string_view text) {
        constexpr size_t kPiece = 4096;
        const char* s = text.data();
        const char* const end = s + text.size();
        bool wide = true;
        while (s != end) {
            const char* const pieceEnd = s + std::min<size_t>(end - s, kPiece);
            char* p = out_.room((pieceEnd - s) * kLongestEscape + 16);
            while (s != pieceEnd) {
                const size_t left = pieceEnd - s;
                size_t plain = 0;
                if (left >= 16) {
                    std::memcpy(p, s, 16);
                    plain = __builtin_ctz(toEscape16(s, wide) | 0x10000u);
                } else if (pieceEnd - text.data() >= 16) {
                    // The last few, looked at as the end of the sixteen before the piece's end.
                    copyShort(p, s, left);
                    plain = __builtin_ctz((toEscape16(pieceEnd - 16, wide) >> (16 - left)) | (1u << left));
                } else {
                    copyShort(p, s, left);
                    plain = __builtin_ctz(toEscapeShort(s, left, wide) | (1u << left));
                }
                s += plain;
                p += plain;
                if (plain == 16 || s == pieceEnd) continue;
                if (static_cast<unsigned char>(*s) < 0x80) {
                    p = escape(p, *s++);
                } else if (isXmlText(std::string_view(s, end - s))) {
                    wide = false;
                } else {
                    out_.wrote(p);
                    replaced(s, end);
                    return;
                }
            }
            out_.wrote(p);
        }
    }

    // The text from `s` to `end` a character at a time, escaped, with U+FFFD
    // for each character XML cannot hold and each longest start of a UTF-8
    // character that does not go on as one (heldCharacterAt()).
    __attribute__((noinline)) void replaced(const char* s, const char* end) {
        const auto* p = reinterpret_cast<const unsigned char*>(s);
        const auto* const stop = reinterpret_cast<const unsigned char*>(end);
        while (p != stop) {
            char* q = out_.room(kLongestEscape);
            if (*p < 0x80) {
                const char c = static_cast<char>(*p++);
                if (toEscape(&c, 1, false)) {
                    q = escape(q, c);
                } else {
                    *q++ = c;
                }
            } else {
                int length = 1;
                const std::string_view written = heldCharacterAt(p, stop, length);
                std::memcpy(q, written.data(), written.size());
                q += written.size();
                p += length;
            }
            out_.wrote(q);
        }
    }

    XmlOut out_;
    bool mask_;
    bool controlReferences_;
    const std::vector<FkFieldListener>* listeners_;  // null: every field is written
    const FkMessageBase* leftOutItem_ = nullptr;
    const std::vector<FkMessageBase>* endedList_ = nullptr;
    size_t leftOutAt_ = 0;
};

// ---- reading ---------------------------------------------------------------

// Whether the `length` bytes at `a` and `b` are the same, without a call for
// the short names that fields have: overlapping loads of one width.
__attribute__((always_inline)) inline bool sameName(const char* a, const char* b, size_t length) {
    const auto twoLoads = [a, b, length](auto width) {
        decltype(width) x, y, xEnd, yEnd;
        std::memcpy(&x, a, sizeof(width));
        std::memcpy(&y, b, sizeof(width));
        std::memcpy(&xEnd, a + length - sizeof(width), sizeof(width));
        std::memcpy(&yEnd, b + length - sizeof(width), sizeof(width));
        return ((x ^ y) | (xEnd ^ yEnd)) == 0;
    };
    if (length > 16) return std::memcmp(a, b, length) == 0;
    if (length >= 8) return twoLoads(uint64_t());
    if (length >= 4) return twoLoads(uint32_t());
    for (size_t i = 0; i < length; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The definitions of a class's fields met mostly in position order, as the
// encoder writes them: each look-up tries the fields after the last one found
// before searching.
class FieldCursor {
public:
    explicit FieldCursor(const FkClassDef* cls)
        : m_cls(cls), m_next(cls ? cls->fields : nullptr), m_end(cls ? cls->fields + cls->fieldCount : nullptr) {}

    const FkFieldDef* byNumber(int num) {
        if (m_next != m_end && m_next->num == num) return found(m_next);
        return found(FkMessageRegistry::field(m_cls, num));
    }
    // The fields met leave some out: those after the last one found are tried
    // first (a class's XML names differ from each other). Inlined into the
    // reader's fields(), as resolveField() is.
    __attribute__((always_inline)) const FkFieldDef* byXmlName(std::string_view name) {
        for (const FkFieldDef* def = m_next; def != m_end; ++def)
            if (def->xmlNameLength == name.size() && sameName(def->xmlName, name.data(), name.size())) {
                m_next = def + 1;
                return def;
            }
        return found(FkMessageRegistry::fieldByXmlName(m_cls, name));
    }

private:
    const FkFieldDef* found(const FkFieldDef* def) {
        if (m_cls && def >= m_cls->fields && def < m_end) m_next = def + 1;
        return def;
    }

    const FkClassDef* m_cls;
    const FkFieldDef* m_next;
    const FkFieldDef* m_end;
};

// A decimal number as std::from_chars reads it (an optional '-', then at
// least one digit, in range) from the front of [text, end); `end` is null for
// a NUL-terminated text. The end of the number, or null when there is none.
template <class T>
const char* parseDecimal(const char* text, const char* end, T& value) {
    using Magnitude = std::make_unsigned_t<T>;
    const bool negative = text != end && *text == '-';
    const char* p = text + negative;
    const Magnitude limit = static_cast<Magnitude>(std::numeric_limits<T>::max()) + negative;
    Magnitude magnitude = 0;
    const char* digits = p;
    // Digits that cannot overflow are added unchecked.
    for (int left = std::numeric_limits<Magnitude>::digits10;
         left && p != end && static_cast<unsigned char>(*p - '0') <= 9; --left, ++p)
        magnitude = magnitude * 10 + static_cast<Magnitude>(*p - '0');
    for (; p != end && static_cast<unsigned char>(*p - '0') <= 9; ++p) {
        if (__builtin_mul_overflow(magnitude, Magnitude(10), &magnitude) ||
            __builtin_add_overflow(magnitude, static_cast<Magnitude>(*p - '0'), &magnitude))
            return nullptr;
    }
    if (p == digits || magnitude > limit) return nullptr;
    value = negative ? static_cast<T>(Magnitude(0) - magnitude) : static_cast<T>(magnitude);
    return p;
}

// The whole of a text as a number.
__attribute__((always_inline)) inline bool parseInt64(std::string_view text, int64_t& value) {
    // An empty text may have no data at all: null must not pass for its end.
    const char* end = text.data() + text.size();
    // Up to 18 digits cannot overflow: the short numbers of most fields are
    // read without checks.
    const bool negative = !text.empty() && text[0] == '-';
    if (const size_t digits = text.size() - negative; digits >= 1 && digits <= 18) {
        uint64_t magnitude = 0;
        for (const char* p = text.data() + negative; p != end; ++p) {
            const unsigned digit = static_cast<unsigned char>(*p - '0');
            if (digit > 9) return false;
            magnitude = magnitude * 10 + digit;
        }
        value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
        return true;
    }
    const char* stop = parseDecimal(text.data(), end, value);
    return stop && stop == end;
}

struct FieldRef {
    int pos;
    int num;
    FkFieldKind kind;
    const FkFieldDef* def;  // null for a field named f<pos>_<num>

    FkIntRange range() const { return def ? def->range : FkIntRange::Int64; }
    // Whether a text of `size` bytes fits the field's width.
    bool fits(size_t size) const { return !def || def->width == 0 || size < def->width; }
};

// The field that a name of the generic form f<pos>_<num><kind suffix> stands for.
bool resolveGenericName(FieldCursor& fields, std::string_view name, FieldRef& ref) {
    if (name.size() < 4 || name[0] != 'f') return false;
    const char* p = name.data() + 1;
    const char* end = name.data() + name.size();
    int pos, num;
    const char* afterPos = parseDecimal(p, end, pos);
    if (!afterPos || afterPos == end || *afterPos != '_') return false;
    const char* afterNum = parseDecimal(afterPos + 1, end, num);
    if (!afterNum || pos < 0 || num < 0) return false;
    const std::string_view suffix(afterNum, end - afterNum);
    for (int k = 0; k < 8; ++k) {
        if (suffix == kKindSuffix[k]) {
            // The generic name of a defined field is that field: its range and class apply,
            // as the writer gives it the definition's name.
            const auto kind = static_cast<FkFieldKind>(k);
            const FkFieldDef* def = fields.byNumber(num);
            if (def && (def->kind != kind || def->pos != pos)) def = nullptr;
            ref = FieldRef{pos, num, kind, def};
            return true;
        }
    }
    return false;
}

// The field that an attribute or element name stands for.
__attribute__((always_inline)) inline bool resolveField(FieldCursor& fields, std::string_view name, FieldRef& ref) {
    if (const FkFieldDef* def = fields.byXmlName(name)) {
        ref = FieldRef{def->pos, def->num, def->kind, def};
        return true;
    }
    return resolveGenericName(fields, name, ref);
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

class XmlReader {
public:
    using Element = XmlTextTree::Element;

    explicit XmlReader(const XmlTextTree& tree)
        : m_tree(tree),
          m_pool(FkMessageData::threadPool()),
          m_pages(FkMessageData::mostBytes(tree.elementCount(), tree.attributeCount() + tree.runCount(),
                                           tree.valueBytes())) {}

    int fields(const Element& node, FkMessageBase& msg, const FkClassDef* cls, int depth) {
        if (depth > kMaxDepth) return fail(FkError::MalformedXml, "messages nest too deep");
        const XmlTextTree::Attribute* attributes = m_tree.attributes(node);
        // Room for a field per attribute and per run of child elements of one name,
        // so that a list's entities take no more room than they use, and text room
        // for every attribute's value: most are texts, the rest are short. The
        // message is new: it holds no fields yet.
        FkMessageData& data = *FkMessageData::create(
            m_pages, m_pool,
            std::clamp<size_t>(node.attributeCount + node.runCount, 1, FkMessageData::kMostFieldsUpFront),
            node.valueBytes);
        msg.setFields(&data);
        FieldCursor cursor(cls);
        for (uint32_t i = 0; i < node.attributeCount; ++i) {
            const std::string_view name(attributes[i].name, attributes[i].nameLength);
            FieldRef ref;
            if (name[0] == '_' || endsWith(name, kEncSuffix) || !resolveField(cursor, name, ref)) continue;
            if (int rc = scalar(data, ref, XmlTextTree::valueOf(attributes[i]), node, name)) return rc;
        }
        // A run of elements of one name is mostly one list: resolved once.
        Run run;
        for (int index = node.firstChild; index >= 0; index = m_tree.element(index).nextSibling) {
            const Element& child = m_tree.element(index);
            if (child.runLength) {
                run = Run{child.runLength};
                run.known = resolveField(cursor, nameOf(child), run.ref);
            }
            if (!run.known) continue;
            if (int rc = element(data, run, index, depth)) return rc;
        }
        return 0;
    }

private:
    static std::string_view nameOf(const Element& e) { return std::string_view(e.name, e.nameLength); }

    struct Run {
        uint32_t length = 0;  // of elements
        bool known = false;
        FieldRef ref{};
        FkFieldSlot* list = nullptr;  // the list the run appends to
    };

    // Read where it is needed: the common scalars take no call.
    __attribute__((always_inline)) int scalar(FkMessageData& data, const FieldRef& ref, std::string_view value,
                                              const Element& node, std::string_view name) {
        switch (ref.kind) {
        case FkFieldKind::Int64: {
            int64_t number;
            if (!parseInt64(value, number)) return badValue(ref);
            if (!fkHolds(ref.range(), number)) return outOfRange(ref);
            data.assign<0>(ref.num, ref.pos, number);
            return 0;
        }
        case FkFieldKind::Text:
            if (!isXmlText(value)) return notXmlText(ref);
            if (!ref.fits(value.size())) return tooLong(ref);
            data.setText(ref.num, ref.pos, value);
            return 0;
        default: return rareScalar(data, ref, value, node, name);
        }
    }

    // The scalars other than numbers and texts: kept apart, so that reading
    // the common ones needs no room for these.
    __attribute__((noinline)) int rareScalar(FkMessageData& data, const FieldRef& ref, std::string_view value,
                                             const Element& node, std::string_view name) {
        switch (ref.kind) {
        case FkFieldKind::Password: {
            if (!isXmlText(value)) return notXmlText(ref);
            const XmlTextTree::Attribute* enc = m_tree.attribute(node, name, kEncSuffix);
            int64_t type = 1;
            if (enc && !parseInt64(XmlTextTree::valueOf(*enc), type)) return badValue(ref);
            data.assign<2>(ref.num, ref.pos, FkProtectedText{std::string(value), static_cast<int>(type)});
            return 0;
        }
        case FkFieldKind::Bytes: {
            std::string bytes;
            if (!base64Decode(value, bytes)) return badValue(ref);
            data.assign<3>(ref.num, ref.pos, std::move(bytes));
            return 0;
        }
        case FkFieldKind::Message: return badValue(ref);
        default:  // a list that was set but is empty
            if (!value.empty()) return badValue(ref);
            if (!data.find(ref.num)) data.put(ref.num, ref.pos, emptyValue(ref.kind));
            return 0;
        }
    }

    // `index` may move on to the last element that was read with it.
    int element(FkMessageData& data, Run& run, int& index, int depth) {
        const FieldRef& ref = run.ref;
        const Element& child = m_tree.element(index);
        switch (ref.kind) {
        case FkFieldKind::Message: {
            const FkClassDef* cls = childClass(ref, child);
            if (!cls) return badValue(ref);
            // Decoded in place: a message's copy is deep.
            FkMessageBase& nested = std::get<4>(data.assign<4>(ref.num, ref.pos, cls->set, cls->cls).value);
            return fields(child, nested, cls, depth + 1);
        }
        case FkFieldKind::MessageList: {
            std::vector<FkMessageBase>& list = std::get<5>(listSlot(data, run).value);
            // Room for the whole run at once: growing the list would copy each decoded message.
            if (list.empty()) list.reserve(run.length);
            const FkClassDef* cls = childClass(ref, child);
            if (!cls) return badValue(ref);
            return fields(child, list.emplace_back(cls->set, cls->cls), cls, depth + 1);
        }
        case FkFieldKind::Int64List: return numbers(data, run, index);
        case FkFieldKind::TextList: {
            const std::string_view value = XmlTextTree::valueOf(child);
            if (!isXmlText(value)) return notXmlText(ref);
            std::get<7>(listSlot(data, run).value).emplace_back(value);
            return 0;
        }
        default: return scalar(data, ref, XmlTextTree::valueOf(child), child, nameOf(child));
        }
    }

    // The list a run appends to, made or emptied when the field holds none.
    FkFieldSlot& listSlot(FkMessageData& data, Run& run) {
        if (!run.list) {
            FkFieldSlot* slot = data.find(run.ref.num);
            if (!slot) slot = &data.put(run.ref.num, run.ref.pos, emptyValue(run.ref.kind));
            if (slot->kind() != run.ref.kind) slot->value = emptyValue(run.ref.kind);
            run.list = slot;
        }
        return *run.list;
    }

    // The numbers of the run that starts at `index`, added to the list in
    // blocks; `index` moves on to the last of them.
    int numbers(FkMessageData& data, Run& run, int& index) {
        std::vector<int64_t>& list = std::get<6>(listSlot(data, run).value);
        int64_t block[64];
        size_t count = 0;
        int item = index;
        for (uint32_t left = run.length; left; --left, item = m_tree.element(item).nextSibling) {
            index = item;
            if (!parseInt64(XmlTextTree::valueOf(m_tree.element(item)), block[count])) return badValue(run.ref);
            if (!fkHolds(run.ref.range(), block[count++])) return outOfRange(run.ref);
            if (count == std::size(block)) {
                list.insert(list.end(), block, block + count);
                count = 0;
            }
        }
        list.insert(list.end(), block, block + count);
        return 0;
    }

    static FkFieldValue emptyValue(FkFieldKind kind) {
        switch (kind) {
        case FkFieldKind::MessageList: return FkFieldValue(std::in_place_index<5>);
        case FkFieldKind::Int64List: return FkFieldValue(std::in_place_index<6>);
        case FkFieldKind::TextList: return FkFieldValue(std::in_place_index<7>);
        default: return FkFieldValue(std::in_place_index<4>, FkMessageBase(0, 0));
        }
    }

    // The class a nested message's "_class" names, else its field's.
    const FkClassDef* childClass(const FieldRef& ref, const Element& child) {
        if (const XmlTextTree::Attribute* tag = m_tree.attribute(child, kClassAttribute)) return namedClass(*tag);
        return ref.def ? ref.def->childClass : nullptr;
    }

    // The class a "_class" attribute names (the last four found are kept: the
    // entities of a list and the messages nested in them mostly repeat the
    // same few).
    __attribute__((noinline)) const FkClassDef* namedClass(const XmlTextTree::Attribute& tag) {
        const std::string_view name = XmlTextTree::valueOf(tag);
        for (const KnownTag& known : m_knownTags)
            if (known.cls && known.length == name.size() && std::memcmp(known.name, name.data(), name.size()) == 0)
                return known.cls;
        KnownTag& replaced = m_knownTags[m_nextKnownTag];
        m_nextKnownTag = (m_nextKnownTag + 1) % std::size(m_knownTags);
        replaced = KnownTag{tag.value, tag.valueLength, FkMessageRegistry::byTagName(name)};
        return replaced.cls;
    }

    int badValue(const FieldRef& ref) {
        EvDebug::DebugLvl(kTag, 3, "field %d#%d has a value of the wrong form", ref.pos, ref.num);
        return FkError::BadFieldValue;
    }

    int outOfRange(const FieldRef& ref) {
        EvDebug::DebugLvl(kTag, 3, "field %d#%d has a number that it cannot hold", ref.pos, ref.num);
        return FkError::BadFieldValue;
    }

    int tooLong(const FieldRef& ref) {
        EvDebug::DebugLvl(kTag, 3, "field %d#%d has a text longer than its width", ref.pos, ref.num);
        return FkError::BadFieldValue;
    }

    int notXmlText(const FieldRef& ref) {
        EvDebug::DebugLvl(kTag, 3, "field %d#%d has a text that is not UTF-8 or holds a character XML does not allow",
                          ref.pos, ref.num);
        return FkError::BadFieldValue;
    }

    static int fail(int code, const char* why) {
        EvDebug::DebugLvl(kTag, 3, "cannot decode the message: %s", why);
        return code;
    }

    struct KnownTag {
        const char* name = nullptr;  // in the tree
        uint32_t length = 0;
        const FkClassDef* cls = nullptr;
    };

    const XmlTextTree& m_tree;
    FkBlockPool& m_pool;     // of this thread: a small tree's blocks come from it
    FkMessagePages m_pages;  // a large tree's blocks are cut from them
    KnownTag m_knownTags[4];
    size_t m_nextKnownTag = 0;
};

// Parses `text` and finds its root and the class the root names.
int parseDocument(std::string_view text, XmlTextTree& tree, const XmlTextTree::Element*& root, const FkClassDef*& cls) {
    if (!tree.parse(text)) {
        EvDebug::DebugLvl(kTag, 3, "XML does not parse");
        return FkError::MalformedXml;
    }
    const XmlTextTree::Element& document = tree.element(XmlTextTree::kDocument);
    if (tree.element(document.firstChild).nextSibling >= 0) {
        EvDebug::DebugLvl(kTag, 3, "XML holds more than one root element");
        return FkError::MalformedXml;
    }
    root = &tree.element(document.firstChild);
    cls = FkMessageRegistry::byTagName(root->name);
    return 0;
}

}  // namespace

bool isWellFormedUtf8(std::string_view text) { return isUtf8Text(text); }

namespace {

// Hands `put` each character of `text` as the decoder reads it back.
template <class Put>
void eachCharacterAsRead(std::string_view text, Put&& put) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p != end) {
        if (*p < 0x80) {
            put(xml_text::holdsAscii(*p) ? std::string_view(reinterpret_cast<const char*>(p), 1)
                                         : xml_text::kReplacement);
            ++p;
            continue;
        }
        int length = 1;
        put(heldCharacterAt(p, end, length));
        p += length;
    }
}

}  // namespace

size_t xmlTextSizeAsRead(std::string_view text) {
    if (isXmlText(text)) return text.size();
    size_t size = 0;
    eachCharacterAsRead(text, [&size](std::string_view character) { size += character.size(); });
    return size;
}

std::string_view xmlTextAsRead(std::string_view text, std::string& changed) {
    if (isXmlText(text)) return text;
    changed.clear();
    eachCharacterAsRead(text, [&changed](std::string_view character) { changed += character; });
    return changed;
}

int fkWriteXml(const FkMessageBase& msg, std::string& out, const FkXmlWriteOptions& options) {
    if (FkMessageTestHooks::serializeFails()) return FkError::SerializeFailed;
    const FkClassDef* def = XmlWriter::classOf(msg);
    if (!def) return FkError::UnknownClass;
    // Written into a buffer kept by the thread, then copied: `out` keeps its
    // room and stays as it was on failure.
    ThreadKept<std::string> buffer;
    std::string& text = buffer.get();
    t_answersHandedOver.reserveIn(text);
    XmlWriter writer(text, options.maskPasswords, options.listeners, options.controlReferences);
    if (!options.omitDeclaration) writer.out().put(kDeclaration);
    if (int rc = writer.element(def->tagName, msg, def, nullptr)) return rc;
    handOverOrCopy(text, writer.out().size(), out);
    return 0;
}

namespace {

const FkFieldDef* messageListField(const FkField& list) {
    const FkFieldDef* def = FkMessageRegistry::field(FkMessageRegistry::byKey(list.classKey), list.num);
    return def && def->pos == list.pos && def->kind == FkFieldKind::MessageList && def->childClass ? def : nullptr;
}

}  // namespace

namespace {

// The room for list items that a thread keeps from one list to the next,
// unless it grew past the limit, and whether a list holds it.
constexpr size_t kKeptListLimit = 16 << 20;
// Room at the end of a text that is not handed over for the declaration a
// reader of a procedure's document puts in front of it ("<?xml version='1.1'
// encoding='utf-8' ?>"), so that it goes in without the text being copied.
constexpr size_t kDeclarationRoom = 39;
thread_local std::string t_listItems;
thread_local bool t_listItemsHeld = false;
thread_local HandedOverSize t_listItemsHandedOver;

// Asks the system for the pages of the `bytes` at `start`, the room of a
// list past what a thread keeps, in huge pages where it offers them: the
// room goes with the answer, so each such list writes into fresh pages, and
// the first write of each 2 MB is then one fault instead of 512. Only the
// whole 2 MB blocks of the room are asked for; a system without huge pages
// ignores the advice.
void adviseHugePages(const char* start, size_t bytes) {
    constexpr uintptr_t kHugePage = 2 << 20;
    const uintptr_t first = (reinterpret_cast<uintptr_t>(start) + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(kHugePage - 1);
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

}  // namespace

FkXmlListWriter::FkXmlListWriter(const FkField& list)
    : m_field(messageListField(list)),
      m_classKey(list.classKey),
      m_kept(t_listItemsHeld ? nullptr : &t_listItems),
      m_rc(m_field ? 0 : FkError::UnknownClass) {
    if (!m_kept) return;
    t_listItemsHeld = true;
    const size_t had = t_listItems.capacity();
    t_listItemsHandedOver.reserveIn(t_listItems);
    if (t_listItems.capacity() > kKeptListLimit && t_listItems.capacity() != had)
        adviseHugePages(t_listItems.data(), t_listItems.capacity());
}

FkXmlListWriter::~FkXmlListWriter() {
    if (!m_kept) return;
    t_listItemsHeld = false;
    if (m_kept->capacity() > kKeptListLimit) *m_kept = std::string();
}

namespace {

// `write(writer)` on a writer that goes on after the first `used` bytes of
// `buffer`, `used` then counting what it wrote too.
template <class Write>
auto writeOn(std::string& buffer, size_t& used, Write&& write) {
    XmlWriter writer(buffer, used);
    const auto result = write(writer);
    used = writer.out().size();
    return result;
}

}  // namespace

int FkXmlListWriter::add(const FkMessageBase& item) {
    if (m_rc) return m_rc;
    if (FkMessageTestHooks::serializeFails()) return m_rc = FkError::SerializeFailed;
    if ((m_rc = writeOn(items(), m_used,
                        [&](XmlWriter& writer) { return writer.listItem(*m_field, item, &m_itemClass); })))
        return m_rc;
    ++m_count;
    return 0;
}

FkXmlListWriter::Item FkXmlListWriter::item() {
    if (!m_rc && FkMessageTestHooks::serializeFails()) m_rc = FkError::SerializeFailed;
    return Item(*this, m_field, true);
}

void FkXmlListWriter::clear() {
    m_used = 0;
    m_count = 0;
}

int FkXmlListWriter::finish(const FkMessageBase& message, std::string& out, bool omitDeclaration) {
    return finishIn(message, nullptr, out, omitDeclaration);
}

int FkXmlListWriter::finish(const FkMessageBase& message, const FkField& holder, std::string& out,
                            bool omitDeclaration) {
    return finishIn(message, &holder, out, omitDeclaration);
}

namespace {

// The field `num` at `pos` of `message` as a slot of `kind`, or null.
const FkFieldSlot* slotOf(const FkMessageBase* message, int pos, int num, FkFieldKind kind) {
    const FkFieldSlot* slot = message && message->data() ? message->data()->find(num) : nullptr;
    return slot && slot->pos == pos && slot->kind() == kind ? slot : nullptr;
}

}  // namespace

int FkXmlListWriter::finishIn(const FkMessageBase& message, const FkField* holder, std::string& out,
                              bool omitDeclaration) {
    if (m_rc) return m_rc;
    const FkClassDef* def = XmlWriter::classOf(message);
    if (!def) return FkError::UnknownClass;
    // The message field of `message` whose class holds the list, when the list is not its own.
    const FkFieldDef* held = holder ? FkMessageRegistry::field(def, holder->num) : nullptr;
    if (holder ? def->key != holder->classKey || !held || held->pos != holder->pos ||
                     held->kind != FkFieldKind::Message || !held->childClass || held->childClass->key != m_classKey
               : def->key != m_classKey)
        return FkError::UnknownClass;
    if (m_count == 0) return fkWriteXml(message, out, FkXmlWriteOptions{omitDeclaration});
    if (FkMessageTestHooks::serializeFails()) return FkError::SerializeFailed;
    // The items go after those the message's list holds; a message without
    // any is written with one item that is left out, where they go.
    const FkMessageBase* holding = &message;
    if (held) {
        const FkFieldSlot* slot = slotOf(&message, held->pos, held->num, FkFieldKind::Message);
        holding = slot ? &std::get<4>(slot->value) : nullptr;
    }
    const FkFieldSlot* slot = slotOf(holding, m_field->pos, m_field->num, FkFieldKind::MessageList);
    const std::vector<FkMessageBase>* own = slot ? &std::get<5>(slot->value) : nullptr;
    if (own && own->empty()) own = nullptr;
    FkMessageBase marked = own ? FkMessageBase(def->set, def->cls) : message;
    ThreadKept<std::string> buffer;
    XmlWriter writer(buffer.get(), false);
    if (own) {
        writer.markEnd(own);
    } else {
        FkMessageBase* markedHolding =
            held ? marked.getObjectAccessor(true, held->pos, held->num, def->key, held->key) : &marked;
        if (!markedHolding) return FkError::UnknownClass;
        std::vector<FkMessageBase>& list =
            *markedHolding->getlistobject(m_field->pos, m_field->num, m_classKey, m_field->key, true);
        list.assign(1, FkMessageBase(m_field->childClass->set, m_field->childClass->cls));
        writer.leaveOut(&list.front());
    }
    if (!omitDeclaration) writer.out().put(kDeclaration);
    if (int rc = writer.element(def->tagName, own ? message : marked, def, nullptr)) return rc;
    const std::string_view around = writer.out().text();
    const size_t at = writer.leftOutAt(), length = around.size() + m_used;
    std::string& items = this->items();
    if (m_used > kKeptListLimit) {
        // Items more than a thread keeps are handed over, not copied: the
        // text around them is put in place around them.
        if (items.size() < length) items.resize(length);
        std::memmove(items.data() + at, items.data(), m_used);
        std::memcpy(items.data(), around.data(), at);
        std::memcpy(items.data() + at + m_used, around.data() + at, around.size() - at);
        items.resize(length);
        out.swap(items);
        if (m_kept) t_listItemsHandedOver.handedOver(length);
    } else {
        std::string text;
        text.reserve(length + kDeclarationRoom);
        text.append(around.substr(0, at)).append(items, 0, m_used).append(around.substr(at));
        out.swap(text);
        if (m_kept) t_listItemsHandedOver.kept();
    }
    m_used = 0;
    m_count = 0;
    return 0;
}

FkXmlListWriter::Item::Item(FkXmlListWriter& list, const FkFieldDef* field, bool listItem)
    : m_list(list), m_field(field), m_next(field ? field->childClass->fields : nullptr), m_listItem(listItem) {
    if (list.m_rc) return;
    writeOn(list.items(), list.m_used, [field](XmlWriter& writer) {
        writer.out().put('<', xmlNameOf(*field));
        return 0;
    });
}

inline bool FkXmlListWriter::Item::follows(const FkField& field) const {
    return field.pos != m_lastPos ? field.pos > m_lastPos : field.num > m_lastNum;
}

// Inlined into each writer of a value: most items are made of them.
__attribute__((always_inline)) inline const FkFieldDef* FkXmlListWriter::Item::attribute(const FkField& field,
                                                                                         FkFieldKind kind) {
    if (m_list.m_rc) return nullptr;
    const FkClassDef* cls = m_field->childClass;
    // Mostly the definition after the last attribute's.
    const FkFieldDef* def = m_next;
    if (def == cls->fields + cls->fieldCount || def->pos != field.pos || def->num != field.num) {
        DefinitionsInOrder definitions(cls, m_next);
        def = definitions.of(field.pos, field.num, kind);
    }
    if (!def || def->kind != kind || field.classKey != cls->key || field.kind != kind) {
        m_list.m_rc = FkError::WrongClass;
        return nullptr;
    }
    if (m_children || !follows(field)) {
        m_list.m_rc = FkError::SerializeFailed;
        return nullptr;
    }
    // A common field is none of the class's definitions: the next look goes on from where it was.
    const std::less_equal<const FkFieldDef*> notAfter;
    if (notAfter(cls->fields, def) && !notAfter(cls->fields + cls->fieldCount, def)) m_next = def + 1;
    m_lastPos = field.pos;
    m_lastNum = field.num;
    return def;
}

FkXmlListWriter::Item& FkXmlListWriter::Item::number(const FkField& field, int64_t value) {
    if (const FkFieldDef* def = attribute(field, FkFieldKind::Int64))
        writeOn(m_list.items(), m_list.m_used, [&](XmlWriter& writer) {
            writer.number(xmlNameOf(*def), value);
            return 0;
        });
    return *this;
}

FkXmlListWriter::Item& FkXmlListWriter::Item::text(const FkField& field, std::string_view value) {
    if (const FkFieldDef* def = attribute(field, FkFieldKind::Text))
        writeOn(m_list.items(), m_list.m_used, [&](XmlWriter& writer) {
            writer.text(xmlNameOf(*def), value);
            return 0;
        });
    return *this;
}

FkXmlListWriter::Item& FkXmlListWriter::Item::bytes(const FkField& field, std::string_view value) {
    if (const FkFieldDef* def = attribute(field, FkFieldKind::Bytes))
        writeOn(m_list.items(), m_list.m_used, [&](XmlWriter& writer) {
            writer.bytes(xmlNameOf(*def), value);
            return 0;
        });
    return *this;
}

FkXmlListWriter::Item& FkXmlListWriter::Item::password(const FkField& field, std::string_view value,
                                                       int encryptionType) {
    if (const FkFieldDef* def = attribute(field, FkFieldKind::Password))
        m_list.m_rc = writeOn(m_list.items(), m_list.m_used, [&](XmlWriter& writer) {
            return writer.password(xmlNameOf(*def), value, encryptionType);
        });
    return *this;
}

FkXmlListWriter::Item FkXmlListWriter::Item::child(const FkField& field) {
    if (m_list.m_rc) return Item(m_list, nullptr, false);
    const FkClassDef* cls = m_field->childClass;
    const FkFieldDef* def = field.classKey == cls->key ? FkMessageRegistry::field(cls, field.num) : nullptr;
    const bool listItem = def && def->kind == FkFieldKind::MessageList;
    // A list's items follow one another.
    const bool nextItem = listItem && m_children && field.pos == m_lastPos && field.num == m_lastNum;
    if (!def || def->pos != field.pos || (def->kind != FkFieldKind::Message && !listItem) || !def->childClass) {
        m_list.m_rc = FkError::WrongClass;
    } else if (m_children && !follows(field) && !nextItem) {
        m_list.m_rc = FkError::SerializeFailed;
    } else {
        if (!m_children)
            writeOn(m_list.items(), m_list.m_used, [](XmlWriter& writer) {
                writer.out().put('>');
                return 0;
            });
        m_children = true;
        m_lastPos = field.pos;
        m_lastNum = field.num;
    }
    return Item(m_list, m_list.m_rc ? nullptr : def, false);
}

void FkXmlListWriter::Item::end() {
    if (m_list.m_rc) return;
    writeOn(m_list.items(), m_list.m_used, [this](XmlWriter& writer) {
        if (m_children)
            writer.out().put("</", xmlNameOf(*m_field), '>');
        else
            writer.out().put(" />");
        return 0;
    });
    if (m_listItem) ++m_list.m_count;
}

int fkReadXml(FkMessageBase& target, std::string_view text) {
    ThreadKept<XmlTextTree> kept;
    const XmlTextTree::Element* root = nullptr;
    const FkClassDef* cls = nullptr;
    if (int rc = parseDocument(text, kept.get(), root, cls)) return rc;
    if (!cls || cls->set != target.getSetNumber() || cls->cls != target.getClassNumber()) {
        EvDebug::DebugLvl(kTag, 3, "root element %s does not name class %d/%d", root->name, target.getSetNumber(),
                          target.getClassNumber());
        return FkError::WrongClass;
    }
    FkMessageBase decoded(cls->set, cls->cls);
    if (int rc = XmlReader(kept.get()).fields(*root, decoded, cls, 0)) return rc;
    target.swapFields(decoded);
    return 0;
}

std::unique_ptr<FkMessageBase> fkReadXmlAnyClass(std::string_view text, int* result) {
    ThreadKept<XmlTextTree> kept;
    const XmlTextTree::Element* root = nullptr;
    const FkClassDef* cls = nullptr;
    int rc = parseDocument(text, kept.get(), root, cls);
    std::unique_ptr<FkMessageBase> msg;
    if (rc == 0 && !cls) {
        EvDebug::DebugLvl(kTag, 3, "root element %s names no known class", root->name);
        rc = FkError::UnknownClass;
    } else if (rc == 0 && !FkMessageRegistry::isSetRegistered(cls->set)) {
        EvDebug::Error(kTag, "message set %s is not registered; call its RegisterSubsystem() first", cls->setName);
        rc = FkError::UnknownClass;
    } else if (rc == 0) {
        msg = std::make_unique<FkMessageBase>(cls->set, cls->cls);
        rc = XmlReader(kept.get()).fields(*root, *msg, cls, 0);
        if (rc) msg.reset();
    }
    if (result) *result = rc;
    return msg;
}

int fkReadRootTag(std::string_view text, std::string& tag, const FkClassDef*& cls) {
    ThreadKept<XmlTextTree> kept;
    const XmlTextTree::Element* root = nullptr;
    if (int rc = parseDocument(text, kept.get(), root, cls)) return rc;
    tag = root->name;
    return 0;
}

int fkWriteBinary(const FkMessageBase& msg, BinaryBuffer& out) {
    std::string xml;
    if (int rc = fkWriteXml(msg, xml, FkXmlWriteOptions{true, false})) return rc;
    if (xml.size() > UINT32_MAX) return FkError::SerializeFailed;
    const uint32_t size = static_cast<uint32_t>(xml.size());
    std::string bytes(kBinaryMagic, 4);
    bytes += {static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
              static_cast<char>(size)};
    bytes += xml;
    out.assign(std::move(bytes));
    return 0;
}

int fkBinaryPayload(const char* data, size_t size, std::string_view& xml) {
    if (!data || size < kBinaryHeaderSize || std::memcmp(data, kBinaryMagic, 4) != 0) return FkError::BadBinary;
    const auto* b = reinterpret_cast<const unsigned char*>(data) + 4;
    const size_t length = (size_t(b[0]) << 24) | (size_t(b[1]) << 16) | (size_t(b[2]) << 8) | b[3];
    if (length != size - kBinaryHeaderSize) return FkError::BadBinary;
    xml = std::string_view(data + kBinaryHeaderSize, length);
    return 0;
}
