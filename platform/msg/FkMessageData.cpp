#include "platform/msg/FkMessageData.h"

#include <algorithm>

namespace {

constexpr size_t kPooledRoom = 16;      // the largest room whose memory is kept
constexpr size_t kKeptBytes = 1 << 20;  // memory kept per thread

size_t blockSize(size_t room) { return sizeof(FkMessageData) + room * sizeof(FkFieldSlot); }

// Blocks freed on this thread, by room, each list linked through its blocks.
// Trivially destructible, so that it can still be read while the thread
// ends; the blocks are freed by the thread's BlockRelease.
struct BlockPool {
    void* heads[kPooledRoom + 1];
    size_t bytes;
    // The room of the message whose destructor ran last on this thread,
    // which the delete that follows it frees.
    size_t freedRoom;
    bool releaseMade;  // the thread's BlockRelease exists
    bool gone;         // the thread's blocks were freed: later frees go to the heap
};
thread_local BlockPool t_pool;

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

void makeRelease(BlockPool& pool) {
    static thread_local BlockRelease release;
    pool.releaseMade = true;
}

}  // namespace

FkMessageData* FkMessageData::create(size_t capacity) {
    BlockPool& pool = t_pool;
    void* memory = capacity <= kPooledRoom ? pool.heads[capacity] : nullptr;
    if (memory) {
        pool.heads[capacity] = *static_cast<void**>(memory);
        pool.bytes -= blockSize(capacity);
    } else {
        memory = ::operator new(blockSize(capacity));
    }
    return new (memory) FkMessageData(capacity);
}

void FkMessageData::operator delete(void* memory) {
    BlockPool& pool = t_pool;
    const size_t room = pool.freedRoom;
    if (room <= kPooledRoom && !pool.gone && pool.bytes + blockSize(room) <= kKeptBytes) {
        if (!pool.releaseMade) makeRelease(pool);
        *static_cast<void**>(memory) = pool.heads[room];
        pool.heads[room] = memory;
        pool.bytes += blockSize(room);
        return;
    }
    ::operator delete(memory);
}

FkMessageData* FkMessageData::copyOf(const FkMessageData& other) {
    FkMessageData* copy = create(std::max<size_t>(other.size(), 1));
    try {
        other.forEach([copy](const FkFieldSlot& slot) { copy->append(slot); });
    } catch (...) {
        delete copy;
        throw;
    }
    return copy;
}

FkMessageData::~FkMessageData() {
    for (Chunk* c = &m_first; c;) {
        for (uint32_t i = 0; i < c->count; ++i) c->slots()[i].~FkFieldSlot();
        Chunk* next = c->next;
        if (c != &m_first) ::operator delete(c);
        c = next;
    }
    // Last: destroying the fields may have freed nested messages.
    t_pool.freedRoom = m_first.capacity;
}

const FkFieldSlot* FkMessageData::find(int num) const {
    for (const Chunk* c = &m_first; c; c = c->next) {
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
        return *slot;
    }
    return append(num, pos, std::move(value));
}

void* FkMessageData::room() {
    if (m_last->count == m_last->capacity) {
        const size_t capacity = std::max<size_t>(m_size, 4);
        void* memory = ::operator new(sizeof(Chunk) + capacity * sizeof(FkFieldSlot));
        Chunk* chunk = new (memory) Chunk{nullptr, static_cast<uint32_t>(capacity), 0};
        m_last->next = chunk;
        m_last = chunk;
    }
    return m_last->slots() + m_last->count;
}

bool FkMessageData::operator==(const FkMessageData& other) const {
    if (m_size != other.m_size) return false;
    bool equal = true;
    forEach([&](const FkFieldSlot& slot) {
        if (!equal) return;
        const FkFieldSlot* match = other.find(slot.num);
        equal = match && match->pos == slot.pos && match->value == slot.value;
    });
    return equal;
}
