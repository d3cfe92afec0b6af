/*
 * Copies, searches, changes and frees the field store of a message. Fields fill the object's own
 * block first, then linked chunks; texts that outgrow the block go to linked rooms. Freeing starts
 * at destroy() and alternates between release(), which gives away one block, and endAll(), which
 * ends the fields and hands nested messages back to release(). The whole walk shares one thread
 * pool and one FkPageDrops, whose destructor gives up the last page holds as destroy() returns.
 */
#include "platform/msg/FkMessageData.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kGranule = FkBlockPool::kGranule;
constexpr size_t kPooledBytes = FkBlockPool::kPooledBytes;
constexpr size_t kPoolClasses = FkBlockPool::kClasses;
constexpr size_t kKeptBytes = 1 << 20;  // memory kept per thread
constexpr size_t kTextRoomBytes = 256;  // the least room a text room of its own has

const char kNoText[] = "";

// Of the default model: a library with any initial-exec thread-local is one
// that dlopen() may refuse (its whole block must fit the static one).
thread_local FkBlockPool t_pool;

// Sets gone before it frees the lists, so a message destroyed later in the thread's exit goes to
// the heap and not onto a list already emptied.
struct BlockRelease {
    ~BlockRelease() {
        t_pool.gone = true;
        for (void*& head : t_pool.heads) {
            while (head) {
                void* next = *static_cast<void**>(head);
                ::operator delete(head);
                head = next;
            }
        }
    }
};

void makeRelease(FkBlockPool& pool) {
    static thread_local BlockRelease release;
    pool.releaseMade = true;
}

// The first size class from `from` on, going round, that keeps a block and
// is not `skip`: a look at a few words of bits.
size_t nextKeeping(const FkBlockPool& pool, size_t from, size_t skip) {
    // One step more than there are words: step 0 masks off the classes below `from`, so its word
    // is read again at the end. From class 70 that is word 1 from bit 6 up, words 2 and 0, then
    // word 1 whole.
    for (size_t step = 0; step <= FkBlockPool::kWords; ++step) {
        const size_t word = (from / 64 + step) % FkBlockPool::kWords;
        uint64_t bits = pool.keeping[word];
        if (step == 0) bits &= ~uint64_t(0) << (from % 64);
        if (word == skip / 64) bits &= ~(uint64_t(1) << (skip % 64));
        if (bits) return word * 64 + static_cast<size_t>(__builtin_ctzll(bits));
    }
    return kPoolClasses + 1;
}

// Frees kept blocks of sizes other than class `keep` until `bytes` more fit,
// so that the blocks a thread keeps follow the messages it makes now; false,
// at once, when the others do not keep enough.
bool makeRoom(FkBlockPool& pool, size_t bytes, size_t keep) {
    // Past this check, being over the limit means that another class keeps a block, so
    // nextKeeping() finds one and does not return its out-of-range value.
    if (pool.classBytes[keep] + bytes > kKeptBytes) return false;
    while (pool.bytes + bytes > kKeptBytes) {
        pool.evictFrom = nextKeeping(pool, pool.evictFrom, keep);
        ::operator delete(pool.take(pool.evictFrom));
    }
    return true;
}

}  // namespace

FkBlockPool& FkMessageData::threadPool() { return t_pool; }

void FkMessageData::destroy(FkMessageData* data) {
    if (!data) return;
    FkPageDrops drops;
    release(data, t_pool, drops);
}

// Inlined into endAll(): a nested message that holds only numbers and texts
// is freed without a call.
__attribute__((always_inline)) inline void FkMessageData::release(FkMessageData* data, FkBlockPool& pool,
                                                                  FkPageDrops& drops) {
    // The fields are ended first, because their slots lie in the block that is given away below.
    if (data->m_endsAll) endAll(data, pool, drops);
    if (FkMessagePage* page = data->m_page) {
        drops.add(page);
        return;
    }
    const size_t bytes = data->m_blockBytes;
    void* memory = data;
    if (bytes <= kPooledBytes && !pool.gone &&
        (pool.bytes + bytes <= kKeptBytes || makeRoom(pool, bytes, bytes / kGranule))) {
        if (!pool.releaseMade) makeRelease(pool);
        pool.keep(memory, bytes / kGranule);
        return;
    }
    ::operator delete(memory);
}

void FkMessageData::endAll(FkMessageData* data, FkBlockPool& pool, FkPageDrops& drops) {
    const auto end = [&pool, &drops](FkFieldSlot* slots, uint32_t count) {
        for (uint32_t i = 0; i < count; ++i) {
            FkFieldValue& value = slots[i].value;
            switch (static_cast<FkFieldKind>(value.index())) {
            case FkFieldKind::Int64:
            case FkFieldKind::Text: break;  // nothing to end
            case FkFieldKind::Message: {
                FkMessageBase& nested = std::get<4>(value);
                if (nested.data_) release(nested.data_.release(), pool, drops);
                break;
            }
            case FkFieldKind::MessageList:
                for (FkMessageBase& item : std::get<5>(value))
                    if (item.data_) release(item.data_.release(), pool, drops);
                value.~FkFieldValue();
                break;
            default: value.~FkFieldValue();
            }
        }
    };
    // m_size counts the fields in chunks too: with 6 fields and 4 slots in the block, 4 are ended
    // here and 2 through the chunks' counts.
    end(data->slots(), std::min(data->m_size, data->m_capacity));
    More* more = data->m_more;
    if (!more) return;
    for (Chunk* c = more->chunks; c;) {
        end(c->slots(), c->count);
        Chunk* next = c->next;
        ::operator delete(c);
        c = next;
    }
    for (TextChunk* t = more->texts; t;) {
        TextChunk* next = t->next;
        ::operator delete(t);
        t = next;
    }
    delete more;
}

FkMessageData* FkMessageData::copyOf(const FkMessageData& other) {
    size_t textBytes = 0;
    other.forEach([&textBytes](const FkFieldSlot& slot) {
        if (slot.kind() == FkFieldKind::Text) textBytes += std::get<1>(slot.value).size + 1;
    });
    // Sized so that the copy fits one block even where the source had spread over chunks and
    // rooms. Texts of 3 and 2 bytes need 4 + 3 = 7 with their NULs.
    FkMessageData* copy = create(t_pool, std::max<size_t>(other.size(), 1), textBytes);
    try {
        other.forEach([copy](const FkFieldSlot& slot) {
            if (slot.kind() == FkFieldKind::Text) {
                copy->append(slot.num, slot.pos,
                             FkFieldValue(std::in_place_index<1>, copy->storeText(std::get<1>(slot.value).view())));
            } else {
                copy->append(slot);
            }
        });
    } catch (...) {
        destroy(copy);
        throw;
    }
    return copy;
}

// find() comes here when the number's bit is set, which is no proof that the field exists: 3 and
// 67 share a bit.
const FkFieldSlot* FkMessageData::scan(int num) const {
    const FkFieldSlot* first = slots();
    for (uint32_t i = 0, n = std::min(m_size, m_capacity); i < n; ++i)
        if (first[i].num == num) return &first[i];
    if (!m_more) return nullptr;
    for (const Chunk* c = m_more->chunks; c; c = c->next) {
        const FkFieldSlot* slots = c->slots();
        for (uint32_t i = 0; i < c->count; ++i)
            if (slots[i].num == num) return &slots[i];
    }
    return nullptr;
}

FkFieldSlot& FkMessageData::put(int num, int pos, FkFieldValue&& value) {
    if (FkFieldSlot* slot = find(num)) {
        slot->pos = pos;
        slot->value = std::move(value);
        holds(slot->kind());
        return *slot;
    }
    return append(num, pos, std::move(value));
}

FkFieldSlot& FkMessageData::replaceText(int num, int pos, std::string_view text) {
    FkFieldSlot* slot = find(num);
    if (slot && slot->kind() == FkFieldKind::Text && !text.empty() && text.size() <= std::get<1>(slot->value).size) {
        // Fits where the old text was (a non-empty one lies in the text room).
        FkText& old = std::get<1>(slot->value);
        char* at = const_cast<char*>(old.data);
        // Not memcpy: `text` may overlap the bytes it replaces, as the tail of the old text does.
        std::memmove(at, text.data(), text.size());
        at[text.size()] = '\0';
        // The new size is also the limit for the next reuse: after 10 bytes shrink to 4, a text of
        // 6 is stored afresh.
        old.size = text.size();
        slot->pos = pos;
        return *slot;
    }
    // Copied before the slot changes, since `text` may be the field's old text.
    const FkText stored = storeText(text);
    if (slot) {
        slot->pos = pos;
        slot->value.emplace<1>(stored);
        return *slot;
    }
    return add<1>(num, pos, stored);
}

FkText FkMessageData::storeElsewhere(std::string_view text) {
    if (text.empty()) return FkText{kNoText, 0};
    More& rooms = more();
    const size_t last = rooms.texts ? static_cast<size_t>(m_textEnd - reinterpret_cast<char*>(rooms.texts + 1)) : 0;
    // Rooms at least double: 256, 512, 1024 for short texts, while a first text of 300 bytes gets
    // 301. As the text and its NUL now fit, the storeText() call below does not come back here.
    const size_t bytes = std::max({text.size() + 1, 2 * last, kTextRoomBytes});
    auto* chunk = static_cast<TextChunk*>(::operator new(sizeof(TextChunk) + bytes));
    chunk->next = rooms.texts;
    rooms.texts = chunk;
    m_textNext = reinterpret_cast<char*>(chunk + 1);
    m_textEnd = m_textNext + bytes;
    return storeText(text);
}

FkMessageData::More& FkMessageData::more() {
    if (!m_more) {
        m_more = new More;
        // Needed even when the fields are all numbers: without it release() would skip endAll()
        // and leak the chunks, the rooms and this record.
        m_endsAll = true;
    }
    return *m_more;
}

void* FkMessageData::grow() {
    More& chunks = more();
    if (chunks.last && chunks.last->count < chunks.last->capacity) return chunks.last->slots() + chunks.last->count;
    // Every slot is taken here, so a new chunk doubles the total: a block of 4 is followed by
    // chunks of 4, 8 and 16. The chunk's count stays 0 until counted() runs.
    const size_t capacity = std::max<size_t>(m_size, 4);
    void* memory = ::operator new(sizeof(Chunk) + capacity * sizeof(FkFieldSlot));
    Chunk* chunk = new (memory) Chunk{nullptr, static_cast<uint32_t>(capacity), 0};
    (chunks.last ? chunks.last->next : chunks.chunks) = chunk;
    chunks.last = chunk;
    return chunk->slots();
}

bool FkMessageData::operator==(const FkMessageData& other) const {
    // A number occurs once in a message, so with equal sizes a match for each field here leaves
    // none over in the other.
    if (m_size != other.m_size) return false;
    bool equal = true;
    forEach([&](const FkFieldSlot& slot) {
        if (!equal) return;
        const FkFieldSlot* match = other.find(slot.num);
        equal = match && match->pos == slot.pos && match->value == slot.value;
    });
    return equal;
}
