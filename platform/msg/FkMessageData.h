#pragma once
// The fields of a message (internal to the message library). The variant's
// index is the field's FkFieldKind.

#include "platform/msg/FkMessageBase.h"
#include "platform/msg/FkMessagePages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <variant>

// A text field's value: NUL-terminated bytes in the text room of the message
// that holds it (or a static empty text).
struct FkText {
    const char* data;
    size_t size;

    std::string_view view() const { return std::string_view(data, size); }
    bool operator==(const FkText& other) const { return view() == other.view(); }
};

using FkFieldValue = std::variant<int64_t, FkText, FkProtectedText, std::string, FkMessageBase,
                                  std::vector<FkMessageBase>, std::vector<int64_t>, std::vector<std::string>>;

// Blocks freed on a thread, kept for its next messages: by size, each list
// linked through its blocks. Trivially destructible, so that it can still be
// read while the thread ends.
struct FkBlockPool {
    // Blocks are made in sizes of whole granules; those up to kPooledBytes
    // are kept by their thread once freed.
    static constexpr size_t kGranule = 16;
    static constexpr size_t kPooledBytes = 2048;
    static constexpr size_t kClasses = kPooledBytes / kGranule;
    static constexpr size_t kWords = (kClasses + 64) / 64;

    void* heads[kClasses + 1];
    size_t classBytes[kClasses + 1];  // kept in each size class
    uint64_t keeping[kWords];         // a bit per size class that keeps a block
    size_t bytes;
    size_t evictFrom;  // the size class that makeRoom() looks at first
    bool releaseMade;  // the thread's BlockRelease exists
    bool gone;         // the thread's blocks were freed: later frees go to the heap

    // A kept block of size class `c`, or null.
    void* take(size_t c) {
        void* block = heads[c];
        if (!block) return nullptr;
        void* next = *static_cast<void**>(block);
        heads[c] = next;
        classBytes[c] -= c * kGranule;
        bytes -= c * kGranule;
        if (!next) keeping[c / 64] &= ~(uint64_t(1) << (c % 64));
        return block;
    }
    void keep(void* block, size_t c) {
        *static_cast<void**>(block) = heads[c];
        heads[c] = block;
        classBytes[c] += c * kGranule;
        bytes += c * kGranule;
        keeping[c / 64] |= uint64_t(1) << (c % 64);
    }
};

struct FkFieldSlot {
    int num;
    int pos;
    FkFieldValue value;

    FkFieldKind kind() const { return static_cast<FkFieldKind>(value.index()); }
};

// The fields in the order they were first set, kept in chunks that never
// move, so the address of a field stays put while other fields come and go
// (no field is ever removed). The bytes of text fields are kept in a text
// room that never moves either; a text replaced by a longer one leaves its
// old bytes unused until the message goes. The first chunk and the first
// text room share the object's allocation: a message whose fields and texts
// fit costs one allocation, and only one that outgrows them takes the
// record of its other chunks and rooms.
class FkMessageData {
public:
    // The most fields a new message makes room for up front; more go into
    // chunks of their own.
    static constexpr size_t kMostFieldsUpFront = 16;
    // The blocks that this thread keeps, for create() calls in a row.
    static FkBlockPool& threadPool();
    // Room for `capacity` fields and `textBytes` bytes of texts (their NULs
    // included) before more is needed, in a block of `pool`'s if it keeps one
    // of the size. Inline: the decoder makes one per element.
    static FkMessageData* create(FkBlockPool& pool, size_t capacity, size_t textBytes) {
        const size_t bytes = blockBytes(capacity, textBytes);
        void* memory = bytes <= FkBlockPool::kPooledBytes ? pool.take(bytes / FkBlockPool::kGranule) : nullptr;
        if (memory) {
            // Asked for now, the block of the next message of this size is in
            // the cache when that message comes: a list's entities do not wait
            // for their blocks one after another.
            __builtin_prefetch(pool.heads[bytes / FkBlockPool::kGranule], 1);
        } else {
            memory = ::operator new(bytes);
        }
        return new (memory) FkMessageData(capacity, bytes, nullptr);
    }
    // The same, its block cut from `pages` (a decoded tree's), or taken from
    // `pool` when they do not take it.
    static FkMessageData* create(FkMessagePages& pages, FkBlockPool& pool, size_t capacity, size_t textBytes) {
        const size_t bytes = blockBytes(capacity, textBytes);
        FkMessagePage* page = nullptr;
        void* memory = pages.cut(bytes, page);
        if (!memory) return create(pool, capacity, textBytes);
        return new (memory) FkMessageData(capacity, bytes, page);
    }
    // The most bytes the blocks of `messages` messages with `fields` fields
    // and `textBytes` bytes of texts among them take.
    static size_t mostBytes(size_t messages, size_t fields, size_t textBytes) {
        return messages * (sizeof(FkMessageData) + sizeof(FkFieldSlot) + FkBlockPool::kGranule - 1) +
               fields * sizeof(FkFieldSlot) + textBytes;
    }
    static FkMessageData* copyOf(const FkMessageData& other);
    // Destroys and frees what create() or copyOf() made. The memory of a
    // small message is kept by its thread for the next message of the same
    // room: lists decode and free many of one class.
    static void destroy(FkMessageData* data);
    FkMessageData(const FkMessageData&) = delete;
    FkMessageData& operator=(const FkMessageData&) = delete;

    size_t size() const { return m_size; }
    const FkFieldSlot* find(int num) const { return m_numbers & numberBit(num) ? scan(num) : nullptr; }
    FkFieldSlot* find(int num) { return const_cast<FkFieldSlot*>(static_cast<const FkMessageData*>(this)->find(num)); }
    // Sets field `num` to `value`, adding it when it is new; the value is made
    // before the old one goes, so it may be built from the old one.
    FkFieldSlot& put(int num, int pos, FkFieldValue&& value);
    // Sets field `num` to a copy of `text`, which may be a text of this message.
    FkFieldSlot& setText(int num, int pos, std::string_view text) {
        // A field that is not there yet (each of a decoded message's) is added here.
        if (!(m_numbers & numberBit(num))) return add<1>(num, pos, storeText(text));
        return replaceText(num, pos, text);
    }
    // Sets field `num` to the value of kind K made from `args`, which must not
    // refer to the message's own content.
    template <size_t K, class... Args>
    FkFieldSlot& assign(int num, int pos, Args&&... args) {
        if (FkFieldSlot* slot = find(num)) {
            slot->pos = pos;
            slot->value.template emplace<K>(std::forward<Args>(args)...);
            holds(static_cast<FkFieldKind>(K));
            return *slot;
        }
        return add<K>(num, pos, std::forward<Args>(args)...);
    }

    // Calls `f(slot)` for every field, in the order they were first set.
    template <class F>
    void forEach(F&& f) const {
        // One call of `f` for all chunks: it is inlined once.
        const FkFieldSlot* at = slots();
        uint32_t count = std::min(m_size, m_capacity);
        const Chunk* next = m_more ? m_more->chunks : nullptr;
        for (;;) {
            for (uint32_t i = 0; i < count; ++i) f(at[i]);
            if (!next) return;
            at = next->slots();
            count = next->count;
            next = next->next;
        }
    }

    // The same numbers with the same positions and values, in any order.
    bool operator==(const FkMessageData& other) const;

private:
    struct Chunk {
        Chunk* next;
        uint32_t capacity;
        uint32_t count;
        FkFieldSlot* slots() { return reinterpret_cast<FkFieldSlot*>(this + 1); }
        const FkFieldSlot* slots() const { return reinterpret_cast<const FkFieldSlot*>(this + 1); }
    };
    static_assert(sizeof(Chunk) % alignof(FkFieldSlot) == 0, "slots follow a chunk's header");

    struct TextChunk {
        TextChunk* next;
    };

    // The chunks and text rooms beyond the block: made with the first of them.
    struct More {
        Chunk* chunks = nullptr;  // in the order they were made
        Chunk* last = nullptr;
        TextChunk* texts = nullptr;  // newest first
    };

    static size_t blockBytes(size_t capacity, size_t textBytes) {
        constexpr size_t granule = FkBlockPool::kGranule;
        const size_t needed = sizeof(FkMessageData) + capacity * sizeof(FkFieldSlot) + textBytes;
        return (needed + granule - 1) / granule * granule;
    }
    FkMessageData(size_t capacity, size_t blockBytes, FkMessagePage* page)
        : m_blockBytes(static_cast<uint32_t>(blockBytes)),
          m_capacity(static_cast<uint32_t>(capacity)),
          m_page(page),
          m_textNext(reinterpret_cast<char*>(slots() + capacity)),
          m_textEnd(reinterpret_cast<char*>(this) + blockBytes) {}
    // The block's slots, which follow the object.
    FkFieldSlot* slots() { return reinterpret_cast<FkFieldSlot*>(this + 1); }
    const FkFieldSlot* slots() const { return reinterpret_cast<const FkFieldSlot*>(this + 1); }
    ~FkMessageData() = default;  // the fields are ended by release()
    // Ends the fields (and frees the messages nested in them) and gives the
    // block to `pool`, or its hold on its page to `drops`.
    static void release(FkMessageData* data, FkBlockPool& pool, FkPageDrops& drops);
    // release() of a message whose fields, chunks or text rooms need it.
    static void endAll(FkMessageData* data, FkBlockPool& pool, FkPageDrops& drops);
    // Notes that a field of `kind` is held: a kind other than a number or a
    // text is ended when the message goes.
    void holds(FkFieldKind kind) {
        if (kind > FkFieldKind::Text) m_endsAll = true;
    }
    // Memory for one more slot at the end of the last chunk (a new chunk when
    // that is full). The block's slots fill before any other chunk is made.
    void* room() { return m_size < m_capacity ? slots() + m_size : grow(); }
    // Memory for one more slot beyond the block's: in the last chunk, or in a new one.
    void* grow();
    // Counts the slot of field `num` just made in room().
    void counted(int num) {
        if (m_size >= m_capacity) ++m_more->last->count;
        ++m_size;
        m_numbers |= numberBit(num);
    }
    // The record of the chunks and text rooms beyond the block, made when needed.
    More& more();
    static uint64_t numberBit(int num) { return uint64_t{1} << (static_cast<unsigned>(num) % 64); }
    // The slot of field `num`, looked for in every chunk.
    const FkFieldSlot* scan(int num) const;
    // setText() of a field that may be there already.
    FkFieldSlot& replaceText(int num, int pos, std::string_view text);
    // A copy of `text` in the text room.
    FkText storeText(std::string_view text) {
        if (text.empty() || static_cast<size_t>(m_textEnd - m_textNext) <= text.size()) return storeElsewhere(text);
        char* at = m_textNext;
        std::memcpy(at, text.data(), text.size());
        at[text.size()] = '\0';
        m_textNext += text.size() + 1;
        return FkText{at, text.size()};
    }
    // An empty text, or `text` in a new text room: it does not fit the last one.
    FkText storeElsewhere(std::string_view text);
    // Adds field `num`, its value of kind K made in place from `args`.
    template <size_t K, class... Args>
    FkFieldSlot& add(int num, int pos, Args&&... args) {
        FkFieldSlot* slot =
            new (room()) FkFieldSlot{num, pos, FkFieldValue(std::in_place_index<K>, std::forward<Args>(args)...)};
        counted(num);
        holds(static_cast<FkFieldKind>(K));
        return *slot;
    }
    template <class... Args>
    FkFieldSlot& append(Args&&... args) {
        FkFieldSlot* slot = new (room()) FkFieldSlot{std::forward<Args>(args)...};
        counted(slot->num);
        holds(slot->kind());
        return *slot;
    }

    uint32_t m_size = 0;
    uint32_t m_blockBytes;  // of the object's own allocation
    uint32_t m_capacity;    // of slots in the block
    // A field, a chunk or a text room other than the block's is to be ended
    // or freed: release() walks only such a message.
    bool m_endsAll = false;
    // Bit num % 64 of every field's number: most look-ups of a field that is
    // not there (a decoded message's fields come one by one) end here.
    uint64_t m_numbers = 0;
    FkMessagePage* m_page;  // the block's, or null for a block of the pool or the heap
    char* m_textNext;       // the free part of the last text room
    char* m_textEnd;
    More* m_more = nullptr;
};
static_assert(sizeof(FkMessageData) % alignof(FkFieldSlot) == 0, "a block's slots follow its object");
